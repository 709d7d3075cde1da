import "../controls"

TradeDialog {
    id: dialog

    actionKey: "tx_ui_sell"
    confirmNode: child("btnSell")

    Paragraph { visible: dialog.child("cantSeal").visible; textKey: "tx_ui_noBuyer" }
}
