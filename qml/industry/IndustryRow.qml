import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

Card {
    id: row

    required node

    width: ListView.view.width
    padding: 10
    spacing: 4

    RowLayout {
        spacing: 10

        IconTile { node: row.node.child("industryImage_UI"); grey: row.node.child("closeObj_UI").visible }
        ColumnLayout {
            spacing: 0

            RowLayout {
                Label { node: row.node.child("name_UI"); bold: true }
                Tag { text: Lang.text("tx_ui_dividend", [row.node.child("income_UI").text]) }
            }
            RowLayout {
                Label { textKey: "tx_ui_sharePrice"; size: Theme.small; quiet: true }
                Amount { node: row.node.child("price_UI"); size: 17 }
            }
        }
        Label { node: row.node.child("freezeText_UI"); size: Theme.small; quiet: true }
        Tag { node: row.node.child("closeObj_UI"); textKey: "tx_ui_closedDown"; color: Theme.edge }
        GoldButton { node: row.node.child("createObi_UI"); textKey: "tx_ui_found"; compact: true }
        PrimaryButton { node: row.node.child("openObj_UI"); textKey: "tx_ui_buy"; compact: true }
    }
    RowLayout {
        visible: row.node.child("objHeld").visible
        spacing: 4

        Label { textKey: "tx_ui_batchesHeld"; size: Theme.small; quiet: true; Layout.leftMargin: 58 }
        Amount { node: row.node.child("totalCount_UI"); size: 14 }
        Label { textKey: "tx_ui_costPrice"; size: Theme.small; quiet: true }
        Amount { node: row.node.child("perPrice_UI"); size: 14 }
        QuietButton { node: row.node.child("btnSale"); textKey: "tx_ui_sell"; compact: true }
    }
}
