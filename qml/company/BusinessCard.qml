import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

// A team or a mine in its list: dark, and edged with gold once it is the player's.
Item {
    id: card

    required property NodeRef node
    property alias sprite: icon.sprite
    property alias grey: icon.grey
    // Beside the name.
    property alias marks: nameRow.data
    // The line under it.
    default property alias facts: factRow.data

    width: ListView.view.width
    height: 84

    Pressable {
        id: opener

        anchors.fill: parent
        node: card.node.child("btnDetail")

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: opener.down ? Theme.nightDeep : card.node.selected ? Theme.dusk : Theme.night
            border.color: Theme.gold
            border.width: card.node.selected ? 2 : 0
        }
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 12

        IconTile { id: icon; size: 52 }
        ColumnLayout {
            spacing: 0

            RowLayout {
                id: nameRow

                spacing: 6

                Label { node: card.node.child("name_Text"); size: 17; bold: true }
            }
            RowLayout { id: factRow; spacing: 4 }
            RowLayout {
                spacing: 4

                CardCaption { textKey: "tx_ui_companyValue" }
                Amount { node: card.node.child("value_Text"); size: 15; ink: Theme.gold }
            }
        }
        GoldButton { node: card.node.child("buy_Button"); textKey: "tx_ui_companyAcquire"; compact: true }
        QuietButton { node: card.node.child("sale_Button"); textKey: "tx_ui_companySell"; compact: true }
    }
}
