import "../controls"

GameDialog {
    id: dialog

    iconNode: child("imgIcon")
    title: child("txTitle").text
    closable: false
    confirmNode: child("btnOk")
    dismissNode: confirmNode
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_ok" }

    Paragraph { node: dialog.child("txContent") }
}
