import "../controls"

GameDialog {
    id: dialog

    emoji: "🤔"
    cancelKey: "tx_ui_cancel"
    confirmNode: child("btnYes")
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_confirm" }

    Paragraph { node: dialog.child("txContent"); size: 17; onTextChanged: dialog.showStart() }
}
