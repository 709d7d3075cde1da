pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

// A business: for sale, or running with its level, its cycle and its managers.
Rectangle {
    id: row

    required property NodeRef node
    required property int index
    readonly property bool bought: node.child("objBought").visible
    readonly property NodeRef income: node.child("txIncome")

    width: ListView.view.width
    height: bought ? 108 : 76
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.edge

    IconTile { id: icon; x: 10; y: 10; size: 56; node: row.node.child("imgIcon"); grey: !row.bought }
    Label { x: 76; y: row.bought ? 8 : 14; width: 130; node: row.node.child("txName"); bold: true }

    Item {
        anchors.fill: parent
        visible: !row.bought

        Label {
            x: 76
            y: 40
            width: 170
            text: Lang.text("tx_ui_idlePerCycle", [row.income.text])
            size: 14
            quiet: true
        }
        PrimaryButton {
            objectName: "idleUnlock" + row.index
            x: parent.width - width - 10
            y: 16
            implicitWidth: 140
            implicitHeight: 46
            node: row.node.child("btnUnlock")
            size: 16
            face: node.selected ? Theme.accent : Theme.edge
            ink: node.selected ? "white" : Theme.quietInk
        }
    }
    Item {
        anchors.fill: parent
        visible: row.bought

        Label {
            x: 10
            y: 69
            width: 56
            horizontalAlignment: Text.AlignHCenter
            text: Lang.text("tx_ui_idleLevel", [row.node.child("txLv").text])
            size: Theme.small
            bold: true
        }
        ProgressBar { x: 12; y: 92; width: 52; height: 5; node: row.node.child("sliderExp"); fill: Theme.dusk }
        Label {
            x: cycle.x + cycle.width - width
            y: 11
            node: row.node.child("txFamilyAddition")
            size: Theme.small
            quiet: true
        }
        Rectangle {
            id: cycle

            readonly property real fraction: row.node.child("sliderProgress").fraction

            x: 76
            y: 35
            width: 230
            height: 28
            radius: 8
            color: Theme.paper

            Rectangle {
                id: fill

                width: cycle.width * cycle.fraction
                height: cycle.height
                radius: cycle.radius
                color: row.node.child("objFullBar").visible ? Qt.lighter(Theme.accent, 1.45) : Theme.gold

                // The game ticks ten times a second; in between, the bar glides forwards but never back.
                Behavior on width {
                    id: glide

                    NumberAnimation { duration: glide.targetValue > fill.width ? 100 : 0 }
                }
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: Theme.gap

                Amount { node: row.income; size: 15 }
                Label {
                    visible: node.visible && !collect.visible
                    node: row.node.child("txTime")
                    size: 12
                    quiet: true
                }
            }
            Pressable {
                id: collect

                anchors.fill: parent
                node: row.node.child("btnCollect")

                Pill {
                    anchors.right: parent.right
                    height: parent.height
                    radius: 8
                    color: Theme.fall
                    emoji: "🪙"
                    text: Lang.text("tx_ui_idleCollect")
                }
            }
        }
        Row {
            x: 76
            y: 71
            spacing: 4

            Repeater {
                model: row.node.child("slots").rows
                delegate: Pressable {
                    id: slot

                    required node
                    required property int index
                    readonly property bool filled: node.text !== ""

                    objectName: `idleSlot${row.index}.${index}`
                    width: 74
                    height: 28

                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: slot.filled || slot.down ? Theme.tile : "transparent"
                        border.color: Theme.edge
                    }
                    RowLayout {
                        anchors.centerIn: parent
                        spacing: 4

                        Picture { node: slot.node.child("imgManager"); size: 18 }
                        Label {
                            text: slot.filled ? slot.node.text : Lang.text("tx_ui_idleHire")
                            size: Theme.small
                            ink: slot.filled ? Theme.ink : Theme.accent
                        }
                    }
                }
            }
        }
        IdleBuyButton {
            objectName: "idleUpgrade" + row.index
            x: parent.width - width - 10
            y: 24
            node: row.node.child("btnUpgrade")
        }
        IdleSparks { x: icon.x + icon.size / 2; y: icon.y + icon.size / 2; node: row.node.child("aniLvChange") }
    }
}
