import QtQuick
import "../controls"

GameDialog {
    id: dialog

    emoji: "⚡"
    titleKey: "tx_ui_idleBoost"
    buttons: [
        AdButton { node: dialog.child("btnAD"); textKey: "tx_ui_idleBoostAdd" },
        DiamondButton { node: dialog.child("btnDiamond"); textKey: "tx_ui_idleBoostAdd" }
    ]

    Amount { node: dialog.child("txSurplusTime"); size: 32; ink: Theme.accent; horizontalAlignment: Text.AlignHCenter }
    ProgressBar { node: dialog.child("slider"); implicitHeight: 12 }
    Paragraph { textKey: "tx_ui_idleBoostNote"; size: 14; quiet: true }
}
