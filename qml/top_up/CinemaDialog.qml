import QtQuick.Layouts
import Qianfan
import "../controls"

GameDialog {
    id: dialog

    emoji: "🎟️"
    title: Lang.text("tx_ui_cinema") + " " + child("txCinema_Count").text
    buttons: DiamondButton { node: dialog.child("objDiamondBtn_AddMoney"); textKey: "tx_ui_claim" }

    Paragraph { node: dialog.child("txAddMoney"); Layout.bottomMargin: Theme.gap }
    AdButton { node: dialog.child("btnAD"); textKey: "tx_code_watchCinemaTip" }
}
