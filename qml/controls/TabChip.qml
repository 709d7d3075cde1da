import QtQuick
import QtQuick.Layouts
import Qianfan

// One of a row of tabs or choices; the selected one is filled. Without a key, its node's label is its caption.
Pressable {
    id: tab

    property string textKey
    property string text: textKey !== "" ? Lang.text(textKey) : node.text

    implicitWidth: caption.implicitWidth + 24
    implicitHeight: 36
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: tab.node.selected ? Theme.accent : tab.down ? Theme.tile : Theme.card
        border.color: tab.node.selected ? Theme.accent : Theme.edge
    }
    Label {
        id: caption

        anchors.fill: parent
        anchors.margins: 4
        horizontalAlignment: Text.AlignHCenter
        text: tab.text
        size: 15
        bold: tab.node.selected
        ink: tab.node.selected ? "white" : Theme.quietInk
    }
}
