import QtQuick
import Qianfan

// A word on a small tinted ground.
Rectangle {
    id: tag

    property NodeRef node
    property string textKey
    property string text: textKey !== "" ? Lang.text(textKey) : node ? node.text : ""
    property color ink: Theme.quietInk

    visible: !node || node.visible
    implicitWidth: word.implicitWidth + 14
    implicitHeight: 22
    radius: 6
    color: Theme.tile

    Label {
        id: word

        anchors.centerIn: parent
        text: tag.text
        textFormat: tag.node && tag.node.rich ? Text.StyledText : Text.PlainText
        size: 12
        ink: tag.ink
    }
}
