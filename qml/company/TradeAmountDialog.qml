import QtQuick
import QtQuick.Layouts
import "../controls"

GameDialog {
    id: dialog

    emoji: "🚢"
    title: child("txTitle").text
    cancelKey: "tx_ui_cancel"
    confirmNode: child("btnConfirm")
    buttons: PrimaryButton {
        node: dialog.confirmNode
        textKey: dialog.node.name === "objInvest" ? "tx_ui_tradeInvest" : "tx_ui_tradeWithdraw"
    }

    ShareChart { node: dialog.child("chartShare"); size: 120; Layout.alignment: Qt.AlignHCenter }
    Paragraph { node: dialog.child("txPreview"); quiet: true }
    Slider { node: dialog.child("slider") }
}
