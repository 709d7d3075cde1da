pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import "../controls"

GamePage {
    id: page

    titleKey: "tx_ui_achievements"

    Card {
        StatRow { node: page.child("txUnlocked"); textKey: "tx_ui_achievementsUnlocked" }
        ProgressBar { node: page.child("barUnlocked") }
    }
    // Only the badges in view are made.
    GridView {
        id: wall

        model: page.child("badges").rows
        cellWidth: Math.floor(width / 4)
        cellHeight: 100 + Theme.gap
        clip: true
        cacheBuffer: 0
        boundsBehavior: Flickable.StopAtBounds
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.rightMargin: -Theme.gap
        delegate: TileButton {
            required node

            width: wall.cellWidth - Theme.gap
            height: wall.cellHeight - Theme.gap
            iconNode: node.child("imgIcon")
            nameNode: node.child("txName")
            iconSize: 56
            highlighted: !iconNode.grey
        }

        ScrollMark { list: wall }
    }
}
