pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

GameDialog {
    id: dialog

    readonly property string actionKey: child("btnTalent").interactable ? "tx_ui_heirloomStrengthen" : ""

    iconNode: child("imgIcon")
    title: child("txName").text
    buttons: [
        PrimaryButton { node: dialog.child("btnTalent"); emoji: "🧬"; textKey: dialog.actionKey },
        GoldButton { node: dialog.child("btnDiamond"); emoji: "💎"; textKey: dialog.actionKey }
    ]

    RowLayout {
        Label {
            text: Lang.text("tx_ui_heirloomLocked", [dialog.child("txCount").text])
            size: 14
            quiet: true
            Layout.fillWidth: true
        }
        QuietButton { node: dialog.child("btnExplain"); textKey: "tx_ui_heirloomRules"; compact: true }
        QuietButton { node: dialog.child("btnBack"); textKey: "tx_ui_heirloomClear"; compact: true }
    }
    // As tall as six rows, so that the buttons stay under the finger while the list grows.
    RowList {
        node: dialog.child("properties")
        emptyKey: "tx_ui_heirloomBare"
        spacing: 4
        Layout.preferredHeight: 6 * (Theme.touch + spacing)
        delegate: CardButton {
            id: row

            width: ListView.view.width
            padding: 8

            Picture { node: row.node.child("imgIcon"); size: 26 }
            Label { node: row.node.child("txProperty"); size: 15; Layout.fillWidth: true }
            Emoji { text: row.node.selected ? "🔒" : "🔓"; size: 18; opacity: row.node.selected ? 1 : 0.3 }
        }
    }
    Paragraph { textKey: "tx_ui_heirloomTips"; size: Theme.small; quiet: true }
}
