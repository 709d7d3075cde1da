pragma ComponentBehavior: Bound

import "../controls"

GamePage {
    id: page

    titleKey: "tx_ui_achievements"

    Card {
        StatRow { node: page.child("txUnlocked"); textKey: "tx_ui_achievementsUnlocked" }
        ProgressBar { node: page.child("barUnlocked") }
    }
    TileGrid {
        id: wall

        node: page.child("badges")
        columns: 4
        delegate: TileButton {
            required node

            width: wall.tileWidth
            height: 100
            iconNode: node.child("imgIcon")
            nameNode: node.child("txName")
            iconSize: 56
            highlighted: !iconNode.grey
        }
    }
}
