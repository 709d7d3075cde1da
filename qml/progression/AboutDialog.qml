import "../controls"

GameDialog {
    id: dialog

    emoji: "🎁"
    titleKey: "tx_ui_about"
    confirmNode: child("btnExchange")
    firstFocus: field.editor
    spacing: Theme.margin
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_storeExchange" }

    Paragraph { node: dialog.child("txAboutHit"); size: 15; quiet: true }
    InputField { id: field; node: dialog.child("key_InputField") }
}
