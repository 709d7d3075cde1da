import QtQuick
import QtQuick.Layouts
import Qianfan

// A card as tall as the column of things in it.
Rectangle {
    id: card

    property NodeRef node
    property int padding: 12
    property alias spacing: column.spacing
    default property alias content: column.data

    visible: !node || node.visible
    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.radius
    color: Theme.card
    border.color: node && node.selected ? Theme.accent : Theme.edge
    border.width: node && node.selected ? 2 : 1
    Layout.fillWidth: true

    ColumnLayout {
        id: column

        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: Theme.gap
    }
}
