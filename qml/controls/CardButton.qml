import QtQuick
import QtQuick.Layouts

// A card that can be pressed, with a row of things in it.
Pressable {
    id: button

    property int padding: 10
    property bool highlighted: node.selected
    property alias spacing: row.spacing
    default property alias content: row.data

    implicitHeight: Math.max(Theme.touch, row.implicitHeight + 2 * padding)
    Layout.fillWidth: true

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: button.down ? Theme.tile : Theme.card
        border.color: button.highlighted ? Theme.accent : Theme.edge
        border.width: button.highlighted ? 2 : 1
    }
    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: button.padding
        spacing: 10
    }
}
