pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

View {
    id: screen

    confirmNode: child("objBtnOk")
    dismissNode: confirmNode

    // Nearly dark, or the moon and the sails would show in slices between the rows.
    Regatta { dimming: 0.9 }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.gap

        RowLayout {
            Heading { textKey: "tx_ui_rankedResult"; size: 26; ink: Theme.lightInk; Layout.fillWidth: true }
            PillButton { node: screen.child("btnRecord"); emoji: "📜"; textKey: "tx_ui_rankedRecord" }
        }
        Amount { node: screen.child("txTotal"); size: 34; ink: Theme.gold; horizontalAlignment: Text.AlignHCenter }
        RowList {
            node: screen.child("rows")
            spacing: 6

            delegate: Card {
                id: row

                required node
                readonly property NodeRef change: node.child("txIntegral")
                readonly property string place: node.child("txRank").text

                width: ListView.view.width
                height: 60
                padding: 7

                RowLayout {
                    spacing: Theme.gap

                    Picture { node: row.node.child("imgRank"); size: 44 }
                    ColumnLayout {
                        spacing: 0

                        Label { node: row.node.child("txName"); bold: true; Layout.preferredWidth: 140 }
                        RowLayout {
                            Label { node: row.node.child("txProvince"); size: 12; quiet: true; Layout.maximumWidth: 100 }
                            // A number is on the icon already.
                            Tag { visible: isNaN(Number(row.place)); text: row.place; implicitHeight: 18 }
                        }
                    }
                    ColumnLayout {
                        spacing: 0
                        Layout.rightMargin: 4

                        Amount { node: row.node.child("txAsset"); size: 17; horizontalAlignment: Text.AlignRight }
                        Tag {
                            node: row.change
                            text: row.change.text + (row.change.look === "rise" ? " ▲" : " ▼")
                            color: Theme.trend(row.change.look, Theme.dusk)
                            ink: Theme.lightInk
                            implicitHeight: 20
                            Layout.alignment: Qt.AlignRight
                        }
                    }
                }
            }
        }
        Pill {
            emoji: "🧬"
            text: Lang.text("tx_ui_rankedTalentPoints", [screen.child("txTalentPoint").text])
            Layout.alignment: Qt.AlignHCenter
        }
        RowLayout {
            spacing: Theme.margin
            Layout.fillHeight: false
            Layout.minimumHeight: 48
            Layout.topMargin: Theme.gap

            AdButton { node: screen.child("objBtnDoubleAd"); textKey: "tx_ui_claimDouble" }
            GoldButton { node: screen.child("objBtnDoubleShare"); textKey: "tx_ui_claimDouble" }
            QuietButton { node: screen.child("objBtnNormalShare"); textKey: "tx_ui_shareButton" }
            PrimaryButton { node: screen.confirmNode; textKey: "tx_ui_rankedToGrade" }
        }
    }
}
