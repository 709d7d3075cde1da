import Qianfan
import "../controls"

GameDialog {
    id: dialog

    emoji: "🏺"
    title: child("txSell").text
    cancelKey: "tx_ui_cancel"
    confirmNode: child("btnSell")
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_heirloomSell" }

    Paragraph { source: Lang.text("tx_ui_heirloomRefund", [dialog.child("txSellRestitution").text]); size: 17 }
}
