import "../controls"

GameDialog {
    id: dialog

    emoji: "🔄"
    titleKey: "tx_ui_refreshTitle"
    buttons: [
        AdButton { node: dialog.child("btnAD"); textKey: "tx_ui_refresh" },
        DiamondButton { node: dialog.child("btnDiamond"); textKey: "tx_ui_refresh" }
    ]

    Paragraph { textKey: "tx_ui_refreshOffer" }
    Paragraph { node: dialog.child("txAdTime"); size: 14; quiet: true }
}
