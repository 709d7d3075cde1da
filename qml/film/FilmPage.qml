pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

View {
    id: page

    component Trend: Label {
        text: node.look === "rise" ? "▲" : "▼"
        size: 10
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Card {
            padding: 10
            spacing: 4

            RowLayout {
                spacing: 4

                Label { textKey: "tx_ui_filmHeat"; size: 15; bold: true; Layout.fillWidth: true }
                Label { textKey: "tx_ui_filmMarket"; size: Theme.small; quiet: true }
                Label { node: page.child("tx_TotalBoxOffice"); size: 15; bold: true }
                Trend { node: page.child("img_TotalBoxOffice") }
            }
            GridLayout {
                columns: 4
                rowSpacing: 2
                columnSpacing: 4

                Repeater {
                    model: page.child("heatRows").rows
                    delegate: RowLayout {
                        id: place

                        required property NodeRef node
                        required property int index

                        spacing: 5
                        Layout.preferredWidth: 1

                        Tag {
                            node: place.node.child("tx_filmTypeNum")
                            color: place.index < 3 ? Theme.accent : Theme.tile
                            ink: place.index < 3 ? "white" : Theme.quietInk
                            implicitWidth: 24
                            implicitHeight: 20
                        }
                        Label { node: place.node.child("tx_filmType"); size: 14 }
                        Trend { node: place.node.child("img_filmHeatFloat") }
                        Spacer {}
                    }
                }
            }
        }
        RowList {
            node: page.child("films")
            emptyKey: "tx_ui_filmNone"
            // A delegate that is a button and holds another would not be given its node.
            delegate: Column {
                id: slot

                required property NodeRef node

                width: ListView.view.width

                FilmRow { node: slot.node; width: slot.width }
            }
            // The newest film is the one that the player is after.
            onCountChanged: currentIndex = count - 1
            highlightMoveDuration: 0
        }
        GoldButton { node: page.child("investBtn"); emoji: "🎬"; textKey: "tx_ui_filmNew"; size: 16; implicitHeight: 44 }
    }
}
