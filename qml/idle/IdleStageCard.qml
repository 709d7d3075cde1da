import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

// A stage under the map: its view, its partner, and the one button of its state.
Rectangle {
    id: card

    required property NodeRef node
    property bool picked: false

    height: 160
    radius: Theme.radius
    color: Theme.card
    border.color: picked ? Theme.accent : Theme.edge
    border.width: 2

    Picture {
        id: view

        x: 8
        y: 8
        width: card.width - 16
        height: 100
        node: card.node.child("imgBg")
        fillMode: Image.PreserveAspectCrop
        opacity: lock.visible ? 0.7 : 1
    }
    Pressable {
        x: card.width - width - 14
        y: 14
        width: 50
        height: 50
        node: card.node.child("btnFere")

        IconTile { size: 50; radius: 10; node: card.node.child("imgFere"); border.color: Theme.card; border.width: 2 }
    }
    Rectangle {
        visible: goal.node.visible
        x: 8
        y: 82
        width: view.width
        height: 26
        color: Theme.shade

        Label {
            id: goal

            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            node: card.node.child("txUnlockIncome")
            size: Theme.small
            bold: true
            ink: Theme.gold
        }
    }
    RowLayout {
        x: 12
        y: 116
        width: parent.width - 22
        spacing: 4

        Label { node: card.node.child("txName"); size: Theme.body; bold: true }
        Label { node: card.node.child("txNumber"); size: Theme.small; quiet: true; Layout.fillWidth: true }
        PrimaryButton {
            id: lock

            node: card.node.child("btnLock")
            compact: true
            emoji: "🔒"
            textKey: "tx_ui_idleStageUnlock"
            face: goal.node.visible ? Theme.accent : Theme.edge
            ink: goal.node.visible ? "white" : Theme.quietInk
        }
        PrimaryButton { node: card.node.child("btnOpen"); compact: true; textKey: "tx_ui_idleStageOpen" }
        GoldButton { node: card.node.child("btnRunning"); compact: true; textKey: "tx_ui_idleStageHere" }
        QuietButton { node: card.node.child("btnRestart"); compact: true; textKey: "tx_ui_idleStageRestart" }
    }
}
