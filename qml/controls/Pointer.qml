import QtQuick
import Qianfan

// A guide's finger. It taps a few times and then rests.
Emoji {
    id: pointer

    property NodeRef node

    visible: !node || node.visible
    text: "👆"
    size: 34
    transform: Translate { id: lift }

    SequentialAnimation {
        running: pointer.visible
        loops: 6

        NumberAnimation { target: lift; property: "y"; to: 8; duration: 320; easing.type: Easing.InOutSine }
        NumberAnimation { target: lift; property: "y"; to: 0; duration: 320; easing.type: Easing.InOutSine }
    }
}
