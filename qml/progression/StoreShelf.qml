pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

// A tab of packs, two abreast.
View {
    id: shelf

    property string goodsSign
    property string costSign

    component Line: Label {
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }

    anchors.fill: parent
    visible: node.visible

    TileGrid {
        id: grid

        anchors.fill: parent
        node: shelf.child("packs")
        columns: 2
        delegate: Item {
            id: pack

            required property NodeRef node
            readonly property string bonus: node.child("txExGet").text

            width: grid.tileWidth
            height: card.height

            Card {
                id: card

                width: pack.width
                spacing: 3

                IconTile { node: pack.node.child("imgIcon"); size: 64; Layout.alignment: Qt.AlignHCenter }
                Line { node: pack.node.child("txName"); size: 14; quiet: true }
                Line { text: shelf.goodsSign + " " + pack.node.child("txGet").text; size: Theme.large; bold: true }
                Line {
                    text: pack.bonus === "" ? "" : Lang.text("tx_ui_storeBonus", [pack.bonus])
                    size: Theme.small
                    ink: Theme.accent
                }
                GoldButton {
                    node: pack.node.child("btn")
                    text: shelf.costSign + pack.node.child("txCost").text
                    size: Theme.body
                    implicitHeight: Theme.touch
                }
            }
            Tag { x: 5; y: 5; node: pack.node.child("txCornerMark"); color: Theme.accent; ink: "white" }
        }
    }
}
