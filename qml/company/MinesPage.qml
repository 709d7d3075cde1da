pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import "../controls"

View {
    id: page

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Card {
            padding: 8

            RowLayout {
                spacing: 6

                Label {
                    textKey: page.node.look === "oil" ? "tx_ui_mineOilPrice" : "tx_ui_mineCoalPrice"
                    size: 14
                    quiet: true
                    Layout.leftMargin: 4
                }
                Amount { node: page.child("price_Text"); size: 17 }
                Label { textKey: "tx_ui_mineMarketRisk"; size: 14; quiet: true }
                Label { node: page.child("risk_coal_Text"); size: 17; bold: true; Layout.rightMargin: 4 }
            }
        }
        RowList {
            node: page.child("m_CoalMineList")
            emptyKey: "tx_ui_mineNone"
            delegate: MineCard {}
        }
    }
}
