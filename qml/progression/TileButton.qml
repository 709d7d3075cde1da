import QtQuick
import "../controls"

// A card that can be pressed, with a picture over a name.
Pressable {
    id: tile

    property alias iconNode: icon.node
    property alias nameNode: name.node
    property alias iconSize: icon.size
    property bool highlighted: node.selected

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: tile.down ? Theme.tile : Theme.card
        border.color: tile.highlighted ? Theme.accent : Theme.edge
        border.width: tile.highlighted ? 2 : 1
    }
    Column {
        anchors.centerIn: parent
        spacing: 4

        IconTile { id: icon; anchors.horizontalCenter: parent.horizontalCenter }
        Label {
            id: name

            width: tile.width - 10
            size: 14
            bold: !icon.grey
            quiet: icon.grey
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
