import QtQuick
import QtQuick.Layouts

// An icon over a word, for the bars at the bottom of the screen.
Pressable {
    id: button

    property string emoji
    property string textKey
    property color ink: Theme.quietInk

    implicitHeight: 64
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    Column {
        anchors.centerIn: parent
        spacing: 2
        scale: button.down ? 0.92 : 1

        // Some emoji are taller than others, and must not push their word out of line.
        Emoji { anchors.horizontalCenter: parent.horizontalCenter; height: 28; text: button.emoji; size: 24 }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            textKey: button.textKey
            size: 14
            bold: button.node.selected
            ink: button.node.selected ? Theme.accent : button.ink
        }
    }
}
