import QtQuick.Layouts
import "../controls"

GameDialog {
    id: dialog

    emoji: "🎓"
    titleKey: "tx_ui_childCrossroads"
    closable: false

    Paragraph { node: dialog.child("txTitle"); Layout.bottomMargin: Theme.gap }
    PrimaryButton { node: dialog.child("btnDomestic"); emoji: "🏫" }
    GoldButton { node: dialog.child("btnForeign"); emoji: "✈️" }
    QuietButton { node: dialog.child("btnWork"); emoji: "💼" }
}
