import QtQuick
import Qianfan

// A pill that can be pressed. Its caption is its key's text followed by its node's label.
Pressable {
    id: button

    property string textKey
    property alias text: pill.text
    property alias emoji: pill.emoji
    property alias color: pill.color

    implicitWidth: pill.implicitWidth
    implicitHeight: pill.implicitHeight
    scale: down ? 0.95 : 1

    Pill {
        id: pill

        anchors.fill: parent
        text: (Lang.text(button.textKey) + " " + button.node.text).trim()
    }
}
