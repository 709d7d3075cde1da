import QtQuick
import QtQuick.Layouts
import "../controls"

// A row of the market or the warehouse: the good's tile beside two lines.
CardButton {
    id: card

    property bool marked: false
    default property alias lines: column.data

    width: ListView.view.width
    height: 72

    IconTile { node: card.node.child("itemNameImage_UI") }
    ColumnLayout {
        id: column

        spacing: 0
    }
    RedDot { parent: card; visible: card.marked }
}
