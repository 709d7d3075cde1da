import QtQuick
import Qianfan

// A picture, or a fixed emoji, on its tinted tile.
Rectangle {
    id: tile

    property NodeRef node
    property string sprite: node ? node.sprite : ""
    property string emoji
    property bool grey: node ? node.grey : false
    property int size: 48

    visible: !node || node.visible
    implicitWidth: size
    implicitHeight: size
    radius: size / 5
    color: grey ? Theme.edge : Pictures.tint(sprite)

    Picture {
        anchors.centerIn: parent
        size: tile.size * (Pictures.isIcon(tile.sprite) ? 0.66 : 0.92)
        sprite: tile.sprite
        grey: tile.grey
    }
    Emoji {
        anchors.centerIn: parent
        size: tile.size * 0.52
        text: tile.emoji
    }
}
