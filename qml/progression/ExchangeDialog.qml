import QtQuick
import "../controls"

GameDialog {
    id: dialog

    emoji: "🧬"
    titleKey: "tx_ui_storeExchangeTitle"
    cancelKey: "tx_ui_cancel"
    confirmNode: child("btnExchange")
    buttons: GoldButton { node: dialog.confirmNode; textKey: "tx_ui_storeExchange" }

    Amount {
        text: "💎 " + dialog.child("txCost").text + "  →  🧬 " + dialog.child("txGet").text
        size: 24
        horizontalAlignment: Text.AlignHCenter
    }
}
