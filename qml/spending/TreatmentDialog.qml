import QtQuick
import "../controls"

GameDialog {
    id: dialog

    readonly property bool offered: child("offer").visible

    emoji: "🩺"
    titleKey: "tx_ui_spendClinic"
    cancelKey: offered ? "tx_ui_cancel" : "tx_ui_ok"
    confirmNode: offered ? child("btnPay") : dismissNode
    buttons: PrimaryButton { node: dialog.child("btnPay"); textKey: "tx_ui_spendTreat" }

    Amount { node: dialog.child("cost_UI"); horizontalAlignment: Text.AlignHCenter }
    Paragraph { visible: dialog.offered; textKey: "tx_ui_spendClinicNote"; size: 14; quiet: true }
    Paragraph { node: dialog.child("notNeed_Text"); size: 17 }
}
