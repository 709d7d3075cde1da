import "../controls"

TradeDialog {
    id: dialog

    actionKey: "tx_ui_sell"
    confirmNode: child("btnSell")

    Paragraph { visible: dialog.child("cantSeal").visible; textKey: "tx_ui_noBuyer" }
    AdButton { node: dialog.child("btn_doublePrice"); textKey: "tx_ui_adDoublePrice" }
    Paragraph { node: dialog.child("txLeftADTime"); size: Theme.small; quiet: true }
}
