pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import "../controls"

View {
    id: page

    component Tab: TabChip {
        id: tab

        RedDot { x: tab.width - 12; y: 0; node: tab.node.child("objRedPoint") }
    }
    component Owned: RowList {
        anchors.fill: parent
        delegate: CardButton {
            id: row

            width: ListView.view.width
            padding: 8
            spacing: 12

            IconTile { node: row.node.child("icon"); size: 64 }
            Label { node: row.node.child("txName"); bold: true }
            Amount { node: row.node.child("txNum"); size: Theme.body; quiet: true }
            Tag { textKey: "tx_ui_sell"; Layout.rightMargin: 6 }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 4
        spacing: 10

        RowLayout {
            spacing: 6

            Tab { node: page.child("tabHouses"); textKey: "tx_ui_spendHouses" }
            Tab { node: page.child("tabCars"); textKey: "tx_ui_spendCars" }
            Tab { node: page.child("tabFere"); textKey: "tx_ui_bagSpouse" }
            Tab { node: page.child("tabChildren"); textKey: "tx_ui_bagChildren" }
            Tab { node: page.child("tabBagHeirloom"); textKey: "tx_ui_bagHeirloom" }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Owned { node: page.child("houses"); emptyKey: "tx_ui_bagNoHouse" }
            Owned { node: page.child("cars"); emptyKey: "tx_ui_bagNoCar" }
            PageLoader { anchors.fill: parent; node: page.child("SpousePage") }
            PageLoader { anchors.fill: parent; node: page.child("ChildrenPage") }
            PageLoader { anchors.fill: parent; node: page.child("BagHeirloomPage") }
        }
    }
}
