pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import "../controls"

// The owned heirlooms on a shelf, over the details of the chosen one.
View {
    id: page

    readonly property bool chosen: child("objTip").visible

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        // The shelf takes the room that the details leave, and scrolls within it.
        ScrollArea {
            Layout.maximumHeight: implicitHeight

            Flow {
                spacing: Theme.gap
                Layout.fillWidth: true

                Repeater {
                    id: shelf

                    model: page.child("heirlooms").rows
                    delegate: CardButton {
                        id: owned

                        width: Math.floor((page.width - 3 * Theme.gap) / 4)
                        padding: 6

                        ColumnLayout {
                            spacing: 0

                            Picture {
                                node: owned.node.child("imgIcon")
                                size: 56
                                opacity: owned.node.selected ? 1 : 0.55
                                Layout.alignment: Qt.AlignHCenter
                            }
                            Label {
                                node: owned.node.child("txName")
                                size: Theme.small
                                bold: owned.node.selected
                                horizontalAlignment: Text.AlignHCenter
                                Layout.fillWidth: true
                            }
                        }
                    }
                }
            }
        }
        Paragraph {
            textKey: page.chosen ? "tx_ui_heirloomChosen" : shelf.count > 0 ? "tx_ui_heirloomPick" : "tx_ui_heirloomEmpty"
            size: page.chosen ? Theme.small : 15
            quiet: true
            Layout.topMargin: page.chosen ? 0 : 32
        }
        HeirloomDetails {
            node: page.child("objIntroduction")

            RowLayout {
                spacing: 12

                QuietButton { node: page.child("btnAskSell"); textKey: "tx_ui_heirloomSell" }
                PrimaryButton { node: page.child("btnStrengthen"); textKey: "tx_ui_heirloomStrengthen" }
            }
        }
        Item { Layout.fillHeight: true }
        GoldButton { objectName: node.name; node: page.child("objAddTreasure"); emoji: "🛍️"; textKey: "tx_ui_heirloomAdd" }
    }
}
