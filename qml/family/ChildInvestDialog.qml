import QtQuick
import "../controls"

GameDialog {
    id: dialog

    emoji: "🏢"
    title: child("txSelectTabelTitle").text
    cancelKey: "tx_ui_cancel"
    confirmNode: child("btnInvest")
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_childInvest" }

    Paragraph { textKey: "tx_ui_childInvestNote"; size: 15; quiet: true }
    CountPicker { node: dialog.child("picker") }
    Amount { node: dialog.child("txAmount"); size: 17; horizontalAlignment: Text.AlignHCenter }
}
