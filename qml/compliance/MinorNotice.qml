import "../controls"

GameDialog {
    id: dialog

    emoji: "🌙"
    titleKey: "tx_ui_minorTitle"
    closable: false
    confirmNode: child("ok_Button")
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_minorQuit" }

    Paragraph { textKey: "tx_ui_minorNotice"; lineHeight: 1.25 }
}
