import QtQuick
import QtQuick.Layouts

// A caption and a switch, on while its node is selected.
CardButton {
    id: button

    property string textKey

    highlighted: false

    Label { textKey: button.textKey; Layout.fillWidth: true }
    Rectangle {
        implicitWidth: 46
        implicitHeight: 26
        radius: 13
        color: button.node.selected ? Theme.accent : Theme.edge

        Rectangle {
            x: button.node.selected ? 23 : 3
            y: 3
            width: 20
            height: 20
            radius: 10
            color: "white"

            Behavior on x { NumberAnimation { duration: Theme.quick } }
        }
    }
}
