import "../controls"

GameDialog {
    id: dialog

    emoji: "🌟"
    titleKey: "tx_ui_reviewTitle"
    cancelKey: "tx_ui_reviewLater"
    confirmNode: child("btnReview")
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_reviewGo" }

    Paragraph { textKey: "tx_ui_reviewAsk"; size: 17 }
}
