import QtQuick
import "../controls"

GameDialog {
    id: dialog

    emoji: "📖"
    titleKey: "tx_ui_idleTitle"
    cancelKey: "tx_ui_ok"
    confirmNode: dismissNode

    Paragraph { node: dialog.child("txContent"); size: 15; horizontalAlignment: Text.AlignLeft }
}
