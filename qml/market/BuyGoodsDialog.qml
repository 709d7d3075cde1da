TradeDialog {
    actionKey: "tx_ui_buy"
    confirmNode: child("btnBuy")
}
