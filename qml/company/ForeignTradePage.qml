pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

View {
    id: page

    readonly property NodeRef detail: child("BBC_FTradeMsg")
    readonly property NodeRef chart: detail.child("chartShare")
    // Until an area is picked, the card holds only the prompt and the buttons.
    readonly property bool picking: !detail.child("figures").visible

    component Figure: Label {
        size: 14
        Layout.fillWidth: true
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        GridLayout {
            columns: 4
            rowSpacing: 6
            columnSpacing: 6

            Repeater {
                model: page.child("listAreas").rows
                delegate: TradeArea {}
            }
        }
        Rectangle {
            radius: Theme.radius
            color: Theme.card
            border.color: Theme.edge
            Layout.fillWidth: true
            Layout.fillHeight: true

            RowLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 12

                ColumnLayout {
                    visible: !page.picking
                    spacing: 6

                    Figure { node: page.detail.child("txArea"); size: 17; bold: true }
                    Figure { node: page.detail.child("txMarketShare") }
                    Figure { node: page.detail.child("txUpRate") }
                    Figure { node: page.detail.child("txCompetition") }
                    Figure { node: page.detail.child("txInvestValue"); bold: true }
                    Figure { node: page.detail.child("txProportion"); bold: true }
                    Tag {
                        node: page.detail.child("txRemark")
                        opacity: text === "" ? 0 : 1
                        color: page.detail.child("imgRemark").color
                        ink: Theme.nightDeep
                    }
                }
                ColumnLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: page.picking

                    Item {
                        implicitWidth: 160
                        Layout.fillWidth: page.picking
                        Layout.fillHeight: true

                        ShareChart { anchors.centerIn: parent; node: page.chart; size: 112 }
                        Paragraph {
                            visible: !page.chart.visible
                            anchors.centerIn: parent
                            width: parent.width
                            textKey: "tx_ui_tradePickArea"
                            size: 14
                            quiet: true
                        }
                    }
                    RowLayout {
                        spacing: Theme.gap
                        Layout.alignment: Qt.AlignHCenter

                        QuietButton { node: page.detail.child("btnSell"); textKey: "tx_ui_tradeWithdraw"; compact: true }
                        PrimaryButton { node: page.detail.child("btnInvest"); textKey: "tx_ui_tradeInvest"; compact: true }
                    }
                }
            }
        }
    }
}
