import "../controls"

GameDialog {
    id: dialog

    emoji: "💘"
    titleKey: "tx_ui_datingLottery"
    cancelKey: "tx_ui_cancel"
    confirmNode: child("btnSure")
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_datingTryLuck" }

    Paragraph { node: dialog.child("txRollMoney"); size: 17 }
}
