import "../controls"

GameDialog {
    emoji: "⏳"
    closable: false

    Paragraph { textKey: "tx_ui_storeWaiting" }
}
