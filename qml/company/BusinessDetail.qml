import QtQuick
import QtQuick.Layouts
import "../controls"

// The detail panel of a team or a mine.
GameDialog {
    id: dialog

    title: child("name_Text").text
    cardWidth: 410
    buttons: [
        GoldButton { node: dialog.child("buy_Button"); textKey: "tx_ui_companyAcquire" },
        QuietButton { node: dialog.child("sale_Button"); textKey: "tx_ui_companySell" }
    ]

    RowLayout {
        Label { textKey: "tx_ui_companyValue"; quiet: true; size: 14 }
        Amount { node: dialog.child("value_Text"); ink: Theme.accent; horizontalAlignment: Text.AlignRight }
    }
}
