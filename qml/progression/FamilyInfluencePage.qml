pragma ComponentBehavior: Bound

import QtQuick
import Qianfan
import "../controls"

View {
    id: page

    Paragraph { width: page.width; textKey: "tx_ui_influenceIntro"; size: 14; quiet: true }
    ScrollArea {
        anchors.fill: parent
        anchors.topMargin: 32

        Grid {
            columns: 3

            Repeater {
                model: page.child("board").rows
                delegate: Item {
                    id: cell

                    required property NodeRef node
                    readonly property NodeRef path: node.child("img_bg")
                    readonly property bool downwards: path.look === "down"
                    readonly property real gap: width - tile.width

                    width: page.width / 3
                    height: 104

                    Rectangle {
                        visible: cell.path.visible
                        x: cell.downwards ? (cell.width - width) / 2
                                          : cell.path.look === "left" ? tile.x - width : tile.x + tile.width
                        y: cell.downwards ? tile.height : (tile.height - height) / 2
                        width: cell.downwards ? 6 : cell.gap
                        height: cell.downwards ? cell.height - tile.height : 6
                        color: cell.path.selected ? Theme.accent : Qt.darker(Theme.edge, 1.15)
                    }
                    TileButton {
                        id: tile

                        objectName: "influenceTile"
                        x: cell.gap / 2
                        width: 108
                        height: 88
                        node: cell.node.child("btn")
                        iconNode: node.child("icon")
                        nameNode: node.child("txName")
                        highlighted: !iconNode.grey

                        RedDot { visible: tile.node.selected }
                    }
                }
            }
        }
    }
}
