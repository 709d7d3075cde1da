import QtQuick
import "../controls"

GameDialog {
    id: dialog

    iconNode: child("imgIcon")
    title: child("txItem").text
    cancelKey: "tx_ui_cancel"
    confirmNode: child("btnPay")
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_spendPay" }

    Amount { node: dialog.child("cost_UI"); horizontalAlignment: Text.AlignHCenter }
    Card {
        visible: effects.text !== ""
        color: Theme.paper

        Paragraph { id: effects; node: dialog.child("txProperty"); size: 15; lineHeight: 1.2 }
    }
}
