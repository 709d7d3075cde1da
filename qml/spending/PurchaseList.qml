pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import "../controls"

// What a category sells, with the prices.
RowList {
    id: list

    property int iconSize: 44

    delegate: CardButton {
        id: row

        width: ListView.view.width
        padding: 8

        RowLayout {
            spacing: 12
            layoutDirection: row.node.look === "mirrored" ? Qt.RightToLeft : Qt.LeftToRight

            IconTile { node: row.node.child("icon"); size: list.iconSize }
            Label { node: row.node.child("txName"); bold: true }
            Amount {
                node: row.node.child("txPrice")
                size: 17
                ink: Theme.accent
                horizontalAlignment: row.node.look === "mirrored" ? Text.AlignLeft : Text.AlignRight
                Layout.leftMargin: 6
                Layout.rightMargin: 6
            }
        }
    }
}
