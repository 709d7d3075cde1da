import "../controls"

TradeDialog {
    id: dialog

    actionKey: "tx_ui_sell"
    confirmNode: child("btnSell")

    Paragraph { visible: dialog.child("cantSeal").visible; textKey: "tx_ui_noBuyer" }
    // While the offer to double the price may come, its room stays, so that the buttons below stand still as the
    // count changes.
    Group {
        id: doublePrice

        readonly property bool offered: dialog.child("btn_doublePrice").visible

        node: dialog.child("doublePriceRoom")

        AdButton {
            node: dialog.child("btn_doublePrice")
            textKey: "tx_ui_adDoublePrice"
            visible: true
            enabled: doublePrice.offered
            opacity: doublePrice.offered ? 1 : 0
        }
        Paragraph {
            node: dialog.child("txLeftADTime")
            size: Theme.small
            quiet: true
            visible: true
            opacity: doublePrice.offered ? 1 : 0
        }
    }
}
