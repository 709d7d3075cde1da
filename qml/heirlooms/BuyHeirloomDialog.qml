import Qianfan
import "../controls"

GameDialog {
    id: dialog

    iconNode: child("imgIcon")
    title: child("txTitle").text
    cancelKey: "tx_ui_cancel"
    confirmNode: child("btnBuy")
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_confirm" }

    Paragraph { source: Lang.text("tx_ui_heirloomPrice", [dialog.child("txCost").text]); size: 17 }
}
