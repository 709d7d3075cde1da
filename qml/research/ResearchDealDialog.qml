import "../controls"

GameDialog {
    id: dialog

    emoji: "🔬"
    title: child("txItem").text
    cancelKey: "tx_ui_cancel"
    confirmNode: child("researchButton")
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_researchFund" }

    Paragraph { node: dialog.child("cost_UI"); size: 17; bold: true }
    Paragraph { node: dialog.child("txProperty"); size: 15; quiet: true }
}
