import "../controls"

GameDialog {
    id: dialog

    iconNode: child("imgIcon")
    title: child("txItenName").text
    cancelKey: "tx_ui_cancel"
    confirmNode: child("btnSell")
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_sell" }

    Paragraph { node: dialog.child("txItemCost"); lineHeight: 1.25 }
}
