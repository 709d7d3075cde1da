pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

View {
    id: page

    component Side: ColumnLayout {
        width: (page.width - Theme.margin) / 2
        height: page.height
        spacing: 4
    }

    Side {
        RowLayout {
            Layout.preferredHeight: 34
            Layout.fillHeight: false

            Label { textKey: "tx_ui_market"; size: 18; bold: true; Layout.fillWidth: true }
            PillButton { node: page.child("ad_Refesh"); textKey: "tx_ui_refresh"; color: Theme.dusk; implicitHeight: 28 }
        }
        RowList {
            node: page.child("m_ShopItems")
            delegate: GoodsCard {
                id: offer

                readonly property string arrow: node.look === "rise" ? " ▲" : node.look === "fall" ? " ▼" : ""

                Label { node: offer.node.child("item_name"); size: 15; quiet: true; Layout.fillWidth: true }
                Amount {
                    text: offer.node.child("price_UI").text + offer.arrow
                    ink: Theme.trend(offer.node.look, Theme.ink)
                }
            }
        }
    }
    Side {
        anchors.right: parent.right

        RowLayout {
            spacing: 2
            Layout.preferredHeight: 34
            Layout.fillHeight: false

            Label { textKey: "tx_ui_warehouse"; size: 18; bold: true }
            Label {
                node: page.child("showPackCount_UI")
                size: 14
                quiet: true
                horizontalAlignment: Text.AlignRight
                Layout.fillWidth: true
            }
            GlyphButton {
                node: page.child("btnBuyPackRoom")
                glyph: "＋"
                size: 20
                ink: Theme.accent
                implicitWidth: 28
                implicitHeight: 28
            }
        }
        RowList {
            node: page.child("packRows")
            emptyKey: "tx_ui_warehouseEmpty"
            delegate: GoodsCard {
                id: stock

                marked: node.child("tipImg").sprite === "zhu_items2"

                Amount {
                    text: stock.node.child("item_name").text + " ×" + stock.node.child("count_UI").text
                    size: 15
                }
                Label {
                    text: Lang.text("tx_ui_averagePrice", [stock.node.child("perPrice_UI").text])
                    size: 14
                    quiet: true
                    Layout.fillWidth: true
                }
            }
        }
    }
}
