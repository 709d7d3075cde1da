import QtQuick
import Qianfan

// The gleam of an IconShine, sweeping across its parent.
Item {
    id: shine

    required property NodeRef node

    anchors.fill: parent
    visible: node.visible
    clip: true

    Rectangle {
        x: -2 * width + shine.node.position.x * (shine.width + 3 * width)
        y: -shine.height / 4
        width: shine.width / 4
        height: shine.height * 1.5
        rotation: 20
        color: "#66FFFFFF"
    }
}
