import QtQuick
import QtQuick.Layouts
import Qianfan

// The raised button. Its caption is its key's text followed by its node's label.
Pressable {
    id: button

    property string textKey
    property string text: (Lang.text(textKey) + " " + node.text).trim()
    property string emoji
    // For a row of a list: lower, and only as wide as its caption.
    property bool compact: false
    property int size: compact ? 14 : 18
    property color face: Theme.accent
    property color ink: "white"

    implicitWidth: compact ? Math.max(64, caption.implicitWidth + 24) : caption.implicitWidth + 32
    implicitHeight: compact ? 36 : 48
    Layout.fillWidth: !compact
    Layout.preferredWidth: compact ? implicitWidth : 120

    Rectangle {
        visible: button.node.interactable
        anchors.fill: parent
        anchors.topMargin: 4
        radius: top.radius
        color: Qt.darker(button.face, 1.3)
    }
    Rectangle {
        id: top

        y: button.down ? 3 : 0
        width: button.width
        height: button.height - 4
        radius: button.compact ? 10 : Theme.radius
        color: button.face

        RowLayout {
            id: caption

            anchors.centerIn: parent
            width: Math.min(implicitWidth, button.width - 12)
            spacing: 4

            Emoji { visible: text !== ""; text: button.emoji; size: button.size - 2 }
            Label {
                text: button.text
                size: button.size
                bold: true
                ink: button.ink
                Layout.fillWidth: true
            }
        }
    }
}
