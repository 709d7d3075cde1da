import "../controls"

GameDialog {
    id: dialog

    iconNode: child("imgFereIcon")
    title: child("txFereName").text
    closable: false
    confirmNode: child("btnOk")
    dismissNode: confirmNode
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_ok" }

    Paragraph { node: dialog.child("txContent"); size: 17 }
}
