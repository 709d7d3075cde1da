pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

// The genres of a film, side by side.
RowLayout {
    id: chips

    required property NodeRef node
    property color ink: Theme.ink

    spacing: 12

    Repeater {
        model: chips.node.rows
        delegate: RowLayout {
            id: chip

            required property NodeRef node

            spacing: 4

            IconTile { node: chip.node.child("icon"); size: 28 }
            Label { node: chip.node.child("tx_TypeName"); bold: true; ink: chips.ink }
        }
    }
}
