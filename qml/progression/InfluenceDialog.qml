import Qianfan
import "../controls"

GameDialog {
    id: dialog

    iconNode: child("imgIcon")
    cancelKey: "tx_ui_cancel"
    confirmNode: child("btnSelect_ok")
    buttons: GoldButton {
        node: dialog.confirmNode
        text: Lang.text("tx_ui_influenceBuy") + "  🧬 " + dialog.child("txSelect_cost").text
    }

    Paragraph { node: dialog.child("txSelect_title"); size: 17; lineHeight: 1.2 }
}
