import QtQuick
import QtQuick.Layouts
import "../controls"

// A small button beside "next year". Its node's label is shown as a count.
BarButton {
    id: button

    Layout.fillWidth: false
    Layout.preferredWidth: 56

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -8
        text: button.node.text
        size: 10
        quiet: true
    }
}
