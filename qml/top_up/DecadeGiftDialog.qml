import QtQuick.Layouts
import "../controls"

GameDialog {
    id: dialog

    emoji: "🎂"
    closable: false
    // In the first life the doubling is free, and the only choice.
    confirmNode: child("objBtnNoAD").visible ? child("objBtnNoAD") : child("btnDouble")
    dismissNode: confirmNode

    Paragraph { node: dialog.child("txAddMoney"); size: 17; Layout.bottomMargin: Theme.gap }
    AdButton { node: dialog.child("btnDouble"); textKey: "tx_ui_claimDouble" }
    DiamondButton { node: dialog.child("btnDiamond"); textKey: "tx_ui_claimDouble" }
    QuietButton { node: dialog.child("objBtnNoAD"); textKey: "tx_ui_accept" }
}
