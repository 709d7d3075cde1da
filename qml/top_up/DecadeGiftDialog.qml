import QtQuick.Layouts
import "../controls"

GameDialog {
    id: dialog

    emoji: "🎂"
    closable: false
    confirmNode: child("objBtnNoAD")
    dismissNode: confirmNode
    buttons: QuietButton { node: dialog.confirmNode; textKey: "tx_ui_accept" }

    Paragraph { node: dialog.child("txAddMoney"); size: 17; Layout.bottomMargin: Theme.gap }
    AdButton { node: dialog.child("btnDouble"); textKey: "tx_ui_claimDouble" }
    DiamondButton { node: dialog.child("btnDiamond"); textKey: "tx_ui_claimDouble" }
}
