import QtQuick
import Qianfan
import "../controls"

GameDialog {
    id: dialog

    iconNode: child("industryTypeImage_UI")
    title: Lang.text("tx_ui_sell") + child("industry_name").text
    cancelKey: "tx_ui_cancel"
    confirmNode: child("btnSell")
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_sell" }

    Group {
        node: dialog.child("offer")

        Paragraph { node: dialog.child("hint_UI"); size: 15 }
        CountPicker { node: dialog.child("picker") }
        Amount { node: dialog.child("hintTotal_UI"); size: 17; horizontalAlignment: Text.AlignHCenter }
    }
    Paragraph { visible: dialog.child("cantSeal").visible; textKey: "tx_ui_noShares" }
}
