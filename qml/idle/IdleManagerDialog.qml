pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import "../controls"

GameDialog {
    id: dialog

    emoji: "🧑‍💼"
    titleKey: "tx_ui_idleManagerTitle"

    Repeater {
        model: dialog.child("listManagerItem").rows
        delegate: CardButton {
            id: kind

            required node
            readonly property bool locked: node.child("objLock").visible

            opacity: locked ? 0.55 : 1

            IconTile { node: kind.node.child("imgIcon"); grey: kind.locked }
            ColumnLayout {
                spacing: 0

                Amount { node: kind.node.child("txName"); size: 17 }
                Label { node: kind.node.child("txAddition"); size: 14; quiet: true }
            }
            Tag { node: kind.node.child("txSurplus"); ink: kind.locked ? Theme.quietInk : Theme.fall }
        }
    }
    Paragraph { textKey: "tx_ui_idleManagerNote"; size: Theme.small; quiet: true }
}
