import QtQuick
import QtQuick.Layouts
import "../controls"

GameDialog {
    id: dialog

    emoji: "🌙"
    titleKey: "tx_ui_idleOfflineTitle"
    closable: false
    confirmNode: child("btnOk")
    dismissNode: confirmNode
    buttons: QuietButton { node: dialog.confirmNode; textKey: "tx_ui_claim" }

    Paragraph { node: dialog.child("txTime"); size: 15; quiet: true }
    Amount {
        node: dialog.child("txIncome")
        size: Theme.heading
        ink: Theme.accent
        horizontalAlignment: Text.AlignHCenter
        Layout.bottomMargin: Theme.gap
    }
    AdButton { node: dialog.child("btnAD"); textKey: "tx_ui_idleClaimTriple" }
    DiamondButton { node: dialog.child("btnDiamond"); textKey: "tx_ui_idleClaimTriple" }
}
