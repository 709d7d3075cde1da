import QtQuick
import QtQuick.Layouts
import "../controls"

GameDialog {
    id: dialog

    readonly property bool investing: node.name === "objInvest"

    emoji: "🚢"
    title: child("txTitle").text
    cancelKey: "tx_ui_cancel"
    confirmNode: child("btnConfirm")
    buttons: PrimaryButton {
        node: dialog.confirmNode
        textKey: dialog.investing ? "tx_ui_tradeInvest" : "tx_ui_tradeWithdraw"
    }

    ShareChart { node: dialog.child("chartShare"); size: 120; Layout.alignment: Qt.AlignHCenter }
    Paragraph { node: dialog.child("txPreview"); quiet: true }
    Slider { node: dialog.child("slider") }
    Paragraph { visible: dialog.investing; textKey: "tx_ui_tradeTerms"; quiet: true; size: 14 }
}
