import QtQuick
import Qianfan
import "../controls"

// A guide's step: it dims the screen but for one button, points at it and says a few words below.
Item {
    id: spot

    required property NodeRef node
    required property rect place
    property alias textKey: words.textKey
    property alias textNode: words.textNode

    anchors.fill: parent
    visible: node.visible

    Blocker {}
    // Its border is the shade, and its hollow the light.
    Rectangle {
        readonly property int reach: Theme.screenHeight + Theme.screenWidth

        anchors.fill: frame
        anchors.margins: -reach
        radius: reach + Theme.margin
        color: "transparent"
        border.color: Theme.shade
        border.width: reach
    }
    Pressable {
        id: frame

        node: spot.node
        x: spot.place.x - 4
        y: spot.place.y - 4
        width: spot.place.width + 8
        height: spot.place.height + 8

        Rectangle {
            anchors.fill: parent
            radius: Theme.margin
            color: "transparent"
            border.color: Theme.gold
            border.width: 3
        }
        Pointer { x: frame.width / 2 - 8; y: frame.height - 10 }
    }
    Bubble {
        id: words

        x: Math.max(Theme.margin, Math.min(frame.x, spot.width - width - Theme.margin))
        y: frame.y > spot.height - 240 ? frame.y - height - Theme.margin : frame.y + frame.height + 48
    }
}
