pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

GameDialog {
    id: dialog

    readonly property bool matching: child("objLoading").visible
    readonly property bool playingOn: child("btnNextYear").visible

    cardWidth: 418
    title: Lang.text("tx_ui_rankedStandings") + "·" + child("txAge").text
    confirmNode: child(playingOn ? "btnNextYear" : "btnOk")
    buttons: [
        PrimaryButton { node: dialog.child("btnOk"); textKey: "tx_ui_ok" },
        PrimaryButton { node: dialog.child("btnNextYear"); textKey: "tx_ui_nextYear" },
        Paragraph {
            visible: dialog.matching
            textKey: "tx_ui_rankedMatching"
            quiet: true
            verticalAlignment: Text.AlignVCenter
            Layout.preferredHeight: 48
        }
    ]

    Paragraph { node: dialog.child("txTip"); opacity: dialog.matching ? 0 : 1; size: 14; ink: Theme.accent }
    RowList {
        node: dialog.child("rows")
        spacing: 4
        Layout.preferredHeight: 8 * 52 + 7 * spacing

        delegate: Card {
            id: row

            required node
            readonly property int changes: node.child("ani").plays

            width: ListView.view.width
            height: 52
            padding: 5
            color: node.selected ? Theme.tile : Theme.paper
            onChangesChanged: pulse.restart()

            RowLayout {
                spacing: Theme.gap

                Label {
                    node: row.node.child("txRank")
                    size: Theme.large
                    bold: true
                    horizontalAlignment: Text.AlignHCenter
                    Layout.preferredWidth: 28
                }
                ColumnLayout {
                    spacing: 0

                    Label { node: row.node.child("txName"); bold: true; Layout.preferredWidth: 132 }
                    Label {
                        text: row.node.child("txProvince").text + "·" + row.node.child("txRetiredAge").text
                        size: 12
                        quiet: true
                        Layout.preferredWidth: 132
                    }
                }
                Amount {
                    node: row.node.child("txAsset")
                    size: 17
                    horizontalAlignment: Text.AlignRight
                    transformOrigin: Item.Right
                    Layout.rightMargin: 6

                    NumberAnimation on scale { id: pulse; running: false; from: 1.2; to: 1; duration: 300 }
                }
            }
        }
    }
    Paragraph { visible: dialog.playingOn; textKey: "tx_ui_rankedPlayOn"; size: Theme.small; quiet: true }
}
