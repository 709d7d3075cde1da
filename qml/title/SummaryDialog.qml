import QtQuick
import "../controls"
import "../online"

GameDialog {
    id: dialog

    emoji: "👤"
    title: child("txName").text
    buttons: QuietButton { node: dialog.child("btnRename"); textKey: "tx_ui_rename" }

    GradeBadge { node: dialog.child("grade"); size: 80 }
    Card {
        color: Theme.paper

        Paragraph { node: dialog.child("tx"); horizontalAlignment: Text.AlignLeft; lineHeight: 1.3; size: 15 }
    }
}
