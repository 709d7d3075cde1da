import QtQuick
import QtQuick.Layouts
import "../controls"

GameDialog {
    id: dialog

    emoji: "⛵"
    titleKey: "tx_ui_consentTitle"
    closable: false
    buttons: [
        QuietButton { node: dialog.child("reject_Btn"); textKey: "tx_ui_consentReject" },
        PrimaryButton { node: dialog.child("agree_Btn"); textKey: "tx_ui_consentAgree" }
    ]

    Card {
        color: Theme.paper

        Paragraph { textKey: "tx_ui_consentSummary"; size: 15; lineHeight: 1.25; horizontalAlignment: Text.AlignLeft }
    }
    LinkLine { node: dialog.child("regexLinkText"); Layout.alignment: Qt.AlignHCenter }
}
