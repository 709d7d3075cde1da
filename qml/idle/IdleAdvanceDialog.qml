import QtQuick
import "../controls"

GameDialog {
    id: dialog

    emoji: "⏳"
    titleKey: "tx_ui_idleAdvance"
    buttons: [
        AdButton { node: dialog.child("btnGetIncome"); textKey: "tx_ui_idleAdvanceClaim" },
        AdButton { node: dialog.child("btnSpeedUp"); textKey: "tx_ui_idleSpeedUp" }
    ]

    Paragraph { node: dialog.child("txTitle") }
    Amount { node: dialog.child("txColdSurplus"); size: 24; ink: Theme.accent; horizontalAlignment: Text.AlignHCenter }
}
