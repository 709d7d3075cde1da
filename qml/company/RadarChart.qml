pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Qianfan
import "../controls"

// A chart's values, each from 0 to 1, on spokes that carry its labels.
Item {
    id: chart

    required property NodeRef node
    readonly property real radius: 52
    readonly property int spokes: node.labels.length

    function at(spoke: int, reach: real): point {
        const angle = 2 * Math.PI * spoke / spokes;
        return Qt.point(width / 2 + radius * reach * Math.sin(angle), 76 - radius * reach * Math.cos(angle));
    }
    // A closed line through all spokes.
    function outline(reachOf: var): var {
        const points = [];
        for (let i = 0; spokes > 0 && i <= spokes; ++i)
            points.push(at(i, reachOf(i % spokes)));
        return points;
    }

    implicitHeight: 140

    Shape {
        anchors.fill: parent
        antialiasing: true
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.samples: 4

        ShapePath {
            strokeColor: Theme.edge
            fillColor: Theme.paper

            PathPolyline { path: chart.outline(() => 1) }
        }
        ShapePath {
            strokeColor: Theme.edge
            fillColor: "transparent"

            PathMultiline {
                paths: [chart.outline(() => 0.5), ...chart.outline(() => 1).map(tip => [chart.at(0, 0), tip])]
            }
        }
        ShapePath {
            strokeColor: Theme.accent
            strokeWidth: 2
            joinStyle: ShapePath.RoundJoin
            fillColor: Qt.alpha(Theme.accent, 0.3)

            PathPolyline { path: chart.outline(spoke => Math.min(1, chart.node.values[spoke] ?? 0)) }
        }
    }
    Repeater {
        model: chart.spokes
        delegate: Label {
            required property int index
            readonly property point centre: chart.at(index, 1.34)

            x: centre.x - width / 2
            y: centre.y - height / 2
            text: chart.node.labels[index]
            size: Theme.small
            quiet: true
        }
    }
}
