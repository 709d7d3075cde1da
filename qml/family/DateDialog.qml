import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

GameDialog {
    id: dialog

    readonly property NodeRef dateNode: child("btnSure")
    readonly property NodeRef weddingNode: child("btnMarry")

    iconNode: child("imgHead")
    title: child("txPartner").text
    cancelKey: dateNode.visible || weddingNode.visible ? "tx_ui_datingLater" : "tx_ui_ok"
    // The wedding stands apart from the date, so that the taps of one date after another never marry.
    cancelLast: weddingNode.visible
    confirmNode: dateNode.visible ? dateNode : weddingNode.visible ? weddingNode : dismissNode
    buttons: [
        PrimaryButton { node: dialog.dateNode; textKey: "tx_ui_datingGo" },
        GoldButton { node: dialog.weddingNode; textKey: "tx_ui_datingWed"; emoji: "💍" }
    ]

    Paragraph { node: dialog.child("txName"); size: 15; quiet: true }
    Amount { node: dialog.child("txCost"); horizontalAlignment: Text.AlignHCenter }
    Paragraph { node: dialog.child("txMarryHint"); size: 17 }
    Tag {
        node: dialog.child("objRejectProposal")
        textKey: "tx_ui_datingRefused"
        ink: Theme.rise
        Layout.alignment: Qt.AlignHCenter
    }
    Paragraph { node: dialog.child("txRejectHint") }
    Paragraph { visible: dialog.child("objNotEnough").visible; textKey: "tx_code_NotEnoughMoney_tip"; ink: Theme.rise }
}
