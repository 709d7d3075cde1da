import "../controls"

GameDialog {
    id: dialog

    emoji: "🌊"
    cancelKey: "tx_ui_heirloomKeepGoods"
    confirmNode: child("btnSellAll")
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_heirloomSellAll" }

    Paragraph { node: dialog.child("txRagingStormTab"); size: 17 }
}
