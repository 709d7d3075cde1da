pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

// A child in the list: a head that opens and closes the details below it.
ColumnLayout {
    id: entry

    required property NodeRef node
    readonly property NodeRef details: node.child("ChildMsgItem_Pre")

    component Caption: Label {
        size: Theme.small
        quiet: true
    }

    width: ListView.view.width
    spacing: 4

    CardButton {
        id: head

        node: entry.node.child("ChildItem_Pre")
        padding: 8

        IconTile { node: head.node.child("imgPortrait"); size: 44 }
        Label { node: head.node.child("name_text"); size: 17; bold: true }
        Tag { node: head.node.child("sex") }
        Amount { node: head.node.child("age"); size: Theme.body; horizontalAlignment: Text.AlignRight }
        Label { text: "›"; size: 20; quiet: true; rotation: head.node.selected ? 90 : 0; Layout.rightMargin: 6 }
    }
    Card {
        node: entry.details
        spacing: 10

        RowLayout {
            visible: entry.details.child("summary").text !== ""

            Tag { node: entry.details.child("txEduBg"); visible: text !== ""; color: Theme.gold }
            Amount { node: entry.details.child("summary"); size: Theme.body }
            GoldButton { node: entry.details.child("btn_investment"); textKey: "tx_ui_childInvest"; compact: true }
        }
        RowLayout {
            spacing: 6

            Caption { textKey: "tx_ui_childTraits"; Layout.preferredWidth: 34 }
            Repeater {
                model: entry.details.child("txCharacters").rows
                delegate: Tag {
                    required node
                    required property int index
                    readonly property bool masked: node.look === "masked"

                    text: masked ? Lang.text("tx_ui_childTraitAt", [3 + 5 * index]) : node.text
                    color: masked ? Theme.paper : Theme.tile
                    ink: masked ? Theme.quietInk : Theme.rise
                }
            }
        }
        GridLayout {
            id: grid

            readonly property var values: entry.details.child("properties").values
            // The bars grow with the child, until its best property fills one.
            readonly property real full: Math.max(100, ...values)

            columns: 2
            columnSpacing: Theme.margin
            rowSpacing: 2

            Repeater {
                model: ["tx_ui_childInvestigative", "tx_ui_childArtistic", "tx_ui_childSocial",
                        "tx_ui_childEnterprising", "tx_ui_childConventional", "tx_ui_childRealistic"]
                delegate: RowLayout {
                    id: stat

                    required property string modelData
                    required property int index
                    readonly property real value: grid.values[index] ?? 0

                    Layout.preferredWidth: 1

                    Caption { textKey: stat.modelData; Layout.preferredWidth: 40 }
                    ProgressBar { fraction: stat.value / grid.full; fill: Theme.dusk; implicitHeight: 6 }
                    Label {
                        text: Math.floor(stat.value)
                        size: 14
                        bold: true
                        horizontalAlignment: Text.AlignRight
                        Layout.preferredWidth: 32
                    }
                }
            }
        }
        Group {
            node: entry.details.child("objGrowUp")
            spacing: 0

            RowLayout {
                Caption { textKey: "tx_ui_childUpbringing"; Layout.preferredWidth: 34 }
                Amount { node: entry.details.child("txGrowUpName"); size: Theme.body }
                Label { text: Lang.text("tx_ui_childPerYear", [entry.details.child("txGrowUpMoney").text]); bold: true }
            }
            Slider { node: entry.details.child("scb"); inverted: true }
        }
        Group {
            node: entry.details.child("objAsset")
            spacing: 2

            Amount { node: entry.details.child("asset"); size: Theme.body }
            Amount { node: entry.details.child("annualSalary"); size: Theme.body }
        }
    }
}
