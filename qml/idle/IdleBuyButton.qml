import QtQuick
import Qianfan
import "../controls"

// A caption over a price: bright while the purse pays for it.
PrimaryButton {
    id: button

    property string caption: node.text
    readonly property NodeRef price: node.child("txCost")

    compact: true
    text: ""
    implicitWidth: 92
    implicitHeight: 60
    face: node.selected ? Theme.accent : Theme.edge
    ink: node.selected ? "white" : Theme.quietInk

    Column {
        x: 4
        y: (button.height - height) / 2 + (button.down ? 1 : -2)
        width: button.width - 8

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: button.caption
            size: Theme.small
            ink: button.ink
        }
        Label {
            visible: button.price.visible
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "$" + button.price.text
            bold: true
            ink: button.ink
        }
    }
}
