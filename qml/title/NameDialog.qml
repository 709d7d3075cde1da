import "../controls"

GameDialog {
    id: dialog

    emoji: "✍️"
    titleKey: node.look === "rename" ? "tx_ui_rename" : "tx_ui_askName"
    cancelKey: "tx_ui_cancel"
    confirmNode: child("btnOk")
    firstFocus: field.editor
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_confirm" }

    InputField { id: field; node: dialog.child("input") }
}
