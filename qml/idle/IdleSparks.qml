pragma ComponentBehavior: Bound

import QtQuick
import Qianfan
import "../controls"

// A ring of sparks that bursts from its place whenever its animator plays.
Item {
    id: sparks

    required property NodeRef node
    property real reach: 44
    property int size: 14
    property real progress: 1
    readonly property int plays: node.plays

    function burst() {
        if (node.clip !== "")
            flight.restart();
    }

    visible: progress < 1
    opacity: 1 - progress * progress
    onPlaysChanged: burst()
    Component.onCompleted: burst()

    NumberAnimation {
        id: flight
        target: sparks
        property: "progress"
        from: 0
        to: 1
        duration: 1000 * sparks.node.seconds
    }
    Repeater {
        model: 8
        delegate: Emoji {
            required property int index

            x: Math.cos(index * Math.PI / 4) * sparks.reach * sparks.progress - width / 2
            y: Math.sin(index * Math.PI / 4) * sparks.reach * sparks.progress - height / 2
            text: "✨"
            size: sparks.size
        }
    }
}
