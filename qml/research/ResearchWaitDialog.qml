import "../controls"

// It closes by itself within a second.
GameDialog {
    emoji: "📡"
    cardWidth: 280
    closable: false

    Paragraph { textKey: "tx_ui_researchWaiting" }
}
