pragma ComponentBehavior: Bound

import QtQuick
import Qianfan

// The coins of a PointToPointAniCtrl, on their way across the screen.
Item {
    id: flight

    required property NodeRef node

    anchors.fill: parent

    Repeater {
        model: flight.node.child("coins").rows
        delegate: Emoji {
            required property NodeRef node

            x: node.position.x - width / 2
            y: node.position.y - height / 2
            scale: node.scale.x
            text: "🪙"
            size: 26
        }
    }
}
