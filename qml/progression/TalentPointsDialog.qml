import QtQuick
import "../controls"

GameDialog {
    id: dialog

    emoji: "🧬"
    cancelKey: "tx_ui_accept"
    confirmNode: dismissNode
    buttons: [
        AdButton { node: dialog.child("objBtn_AD"); textKey: "tx_ui_claimDouble" },
        GoldButton { node: dialog.child("objBtn"); textKey: "tx_ui_talentPointsShareDouble" },
        GoldButton { node: dialog.child("objOnlyShareBtn"); textKey: "tx_ui_talentPointsShare" }
    ]

    Paragraph { node: dialog.child("txTitleFormer"); size: 17 }
    Amount { node: dialog.child("txTitlePoiont"); size: 44; ink: Theme.accent; horizontalAlignment: Text.AlignHCenter }
}
