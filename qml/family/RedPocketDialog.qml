import "../controls"

GameDialog {
    id: dialog

    emoji: "🧧"
    titleKey: "tx_ui_childRedPocket"
    cancelKey: "tx_ui_childDecline"
    confirmNode: child("btnAccept")
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_childAccept" }

    Paragraph { node: dialog.child("txTitle"); size: 17 }
}
