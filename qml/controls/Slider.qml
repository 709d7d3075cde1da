import QtQuick
import QtQuick.Layouts
import Qianfan

Item {
    id: slider

    required property NodeRef node
    // The node's maximum lies on the left.
    property bool inverted: false
    readonly property real fraction: inverted ? 1 - node.fraction : node.fraction

    visible: node.visible
    opacity: node.interactable ? 1 : 0.45
    implicitHeight: Theme.touch
    Layout.fillWidth: true

    ProgressBar {
        id: track

        x: knob.width / 2
        width: slider.width - knob.width
        anchors.verticalCenter: parent.verticalCenter
        fraction: slider.fraction
    }
    Rectangle {
        id: knob

        x: track.width * slider.fraction
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        radius: 14
        color: "white"
        border.color: Theme.accent
        border.width: 3
    }
    MouseArea {
        function follow(x: real) {
            const reached = Math.max(0, Math.min(1, (x - track.x) / track.width));
            slider.node.drag(slider.inverted ? 1 - reached : reached);
        }

        anchors.fill: parent
        enabled: slider.node.interactable
        preventStealing: true
        onPressed: mouse => {
            forceActiveFocus();
            follow(mouse.x);
        }
        onPositionChanged: mouse => follow(mouse.x)
    }
}
