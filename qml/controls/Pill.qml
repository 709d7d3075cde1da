import QtQuick
import QtQuick.Layouts
import Qianfan

// An icon and a few words on a dark ground.
Rectangle {
    id: pill

    property string emoji
    property string text
    property NodeRef iconNode

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 32
    radius: height / 2
    color: Theme.glass

    RowLayout {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Emoji { visible: text !== ""; text: pill.emoji; size: 14 }
        Picture { visible: !!node; node: pill.iconNode; size: 18 }
        Label { visible: text !== ""; text: pill.text; size: 15; bold: true; ink: Theme.lightInk }
    }
}
