import "../controls"

GameDialog {
    id: dialog

    emoji: "🎁"
    titleKey: "tx_ui_heirloomGiftTitle"
    cancelKey: "tx_ui_heirloomGiftLater"

    Paragraph { textKey: "tx_ui_heirloomGiftNote"; size: 15; quiet: true }
    GoldButton { node: dialog.child("btnCar"); emoji: "🚗"; textKey: "tx_ui_heirloomGiftCar" }
    GoldButton { node: dialog.child("btnHouse"); emoji: "🏠"; textKey: "tx_ui_heirloomGiftHouse" }
    GoldButton { node: dialog.child("btnCompany"); emoji: "🏭"; textKey: "tx_ui_heirloomGiftCompany" }
}
