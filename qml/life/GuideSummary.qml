import "../controls"

GameDialog {
    id: dialog

    emoji: "⛵"
    titleKey: "tx_ui_guideDoneTitle"
    closable: false
    confirmNode: child("btnOk")
    dismissNode: confirmNode
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_setSail" }

    Paragraph { textKey: "tx_ui_guideDone" }
}
