import QtQuick
import QtQuick.Shapes
import Qianfan
import "../controls"

// A ring that is filled by the player's share of a market, with the figure inside.
Item {
    id: chart

    required property NodeRef node
    property int size: 96
    readonly property real share: node.values[0] ?? 0

    component Arc: ShapePath {
        id: arc

        property real diameter
        property real part: 1

        strokeWidth: diameter / 8
        capStyle: ShapePath.FlatCap
        fillColor: "transparent"

        PathAngleArc {
            centerX: arc.diameter / 2
            centerY: centerX
            radiusX: centerX - arc.strokeWidth / 2
            radiusY: radiusX
            startAngle: -90
            sweepAngle: 360 * arc.part
        }
    }

    visible: node.visible
    implicitWidth: size
    implicitHeight: size

    Shape {
        anchors.fill: parent
        antialiasing: true
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.samples: 4

        Arc { diameter: chart.size; strokeColor: Theme.edge }
        Arc { diameter: chart.size; strokeColor: Theme.accent; part: chart.share }
    }
    Label {
        anchors.centerIn: parent
        text: chart.node.labels[0] ?? ""
        size: chart.size / 5.5
        bold: true
    }
}
