import QtQuick
import "../controls"

GameDialog {
    id: dialog

    emoji: "🎲"
    titleKey: "tx_ui_spendCasino"
    cancelKey: "tx_ui_cancel"
    confirmNode: child("btnBet")
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_spendBet" }

    Amount { node: dialog.child("txBetMoney"); horizontalAlignment: Text.AlignHCenter }
    Amount { node: dialog.child("txEarnings"); size: Theme.body; ink: Theme.rise; horizontalAlignment: Text.AlignHCenter }
    Paragraph { textKey: "tx_ui_spendCasinoNote"; size: 14; quiet: true }
}
