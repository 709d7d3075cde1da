import QtQuick
import "../controls"

GameDialog {
    id: dialog

    readonly property bool won: child("objScienceHit").visible

    emoji: won ? "💎" : "📺"
    titleKey: won ? "tx_ui_adDiamonds" : ""
    closable: false
    confirmNode: child("btnOk")
    dismissNode: confirmNode
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_ok" }

    Paragraph { node: dialog.child("txOutsideHit"); size: 17 }
    Group {
        node: dialog.child("objScienceHit")

        Amount { text: "+" + dialog.child("txScienceHit").text; size: 40; ink: Theme.accent; horizontalAlignment: Text.AlignHCenter }
        Paragraph { node: dialog.child("txLeftTime"); size: 14; quiet: true }
    }
}
