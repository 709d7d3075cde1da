import QtQuick
import QtQuick.Layouts
import Qianfan

Rectangle {
    id: bar

    property NodeRef node
    property real fraction: node ? node.fraction : 0
    property color fill: Theme.accent

    visible: !node || node.visible
    implicitHeight: 8
    radius: height / 2
    color: Theme.edge
    Layout.fillWidth: true

    Rectangle {
        visible: bar.fraction > 0
        width: Math.max(bar.height, bar.width * bar.fraction)
        height: bar.height
        radius: bar.radius
        color: bar.fill
    }
}
