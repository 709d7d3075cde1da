import "../controls"

GameDialog {
    id: dialog

    emoji: "⚠️"
    closable: false
    confirmNode: child("btnOk")
    dismissNode: confirmNode
    buttons: PrimaryButton { node: dialog.confirmNode }

    Paragraph { node: dialog.child("txContent") }
}
