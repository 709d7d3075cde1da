import "../controls"

GameDialog {
    id: dialog

    emoji: "🏥"
    titleKey: "tx_ui_recoveryTitle"
    closable: false
    confirmNode: child("btnOk")
    dismissNode: confirmNode
    buttons: [
        QuietButton { node: dialog.dismissNode; textKey: "tx_ui_recoveryRest" },
        AdButton { node: dialog.child("btnAD"); textKey: free ? "tx_ui_recoveryFree" : "tx_ui_recoveryNow" }
    ]

    Paragraph { node: dialog.child("txContent"); size: 17 }
}
