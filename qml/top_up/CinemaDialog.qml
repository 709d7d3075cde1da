import Qianfan
import "../controls"

GameDialog {
    id: dialog

    emoji: "🎟️"
    title: Lang.text("tx_ui_cinema") + " " + child("txCinema_Count").text
    buttons: [
        DiamondButton { node: dialog.child("objDiamondBtn_AddMoney"); textKey: "tx_ui_claim" }
    ]

    Paragraph { node: dialog.child("txAddMoney") }
}
