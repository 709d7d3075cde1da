import QtQuick
import Qianfan
import "../controls"

// The question before a deal. Only one of its confirm buttons is shown at a time.
GameDialog {
    id: dialog

    readonly property NodeRef buyNode: child("buyButton")
    readonly property NodeRef saleNode: child("saleButton")

    emoji: "🤝"
    cancelKey: "tx_ui_cancel"
    confirmNode: buyNode.visible ? buyNode : saleNode
    buttons: [
        PrimaryButton { node: dialog.buyNode; textKey: "tx_ui_companyAcquire" },
        PrimaryButton { node: dialog.saleNode; textKey: "tx_ui_companySell" }
    ]

    Paragraph { node: dialog.child("HintText"); size: 17 }
}
