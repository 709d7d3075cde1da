import "../controls"

GameDialog {
    id: dialog

    emoji: "🏥"
    titleKey: "tx_ui_hospitalTitle"
    cancelKey: "tx_ui_cancel"
    confirmNode: child("btnTreat")
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_hospitalTreat" }

    Paragraph { node: dialog.child("cost_UI"); size: 17 }
    Paragraph { node: dialog.child("notNeed_Text") }
    Paragraph { visible: dialog.child("notEnough_Obj").visible; textKey: "tx_code_NotEnoughMoney_tip"; ink: Theme.rise }
}
