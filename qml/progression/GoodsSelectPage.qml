pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

View {
    id: page

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            Amount { text: Lang.text("tx_ui_goodsChosen", [page.child("txCount").text]) }
            QuietButton { node: page.child("btnReset"); textKey: "tx_ui_goodsReset"; compact: true }
        }
        TileGrid {
            id: grid

            node: page.child("listGoodsItem")
            columns: 3
            delegate: TileButton {
                required node

                width: grid.tileWidth
                height: 116
                iconNode: node.child("imgIcon")
                nameNode: node.child("txName")
                iconSize: 60
            }
        }
        Card {
            Paragraph {
                source: page.child("txGoodsIntroduce").text || Lang.text("tx_ui_goodsIntro")
                size: 15
                quiet: true
                horizontalAlignment: lineCount > 1 ? Text.AlignLeft : Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Layout.minimumHeight: 64
            }
        }
    }
}
