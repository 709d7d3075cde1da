import QtQuick
import QtQuick.Layouts
import "../controls"

GamePage {
    id: page

    titleKey: "tx_ui_store"
    tools: PursePills { node: page.child("purse") }

    RowLayout {
        spacing: 6

        TabChip { node: page.child("btn_talent"); textKey: "tx_ui_storeTalentTab" }
        LockableTab { node: page.child("btn_heirloom"); textKey: "tx_ui_talentHeirloomTab" }
        TabChip { node: page.child("btn_diamond"); textKey: "tx_ui_storeDiamondTab" }
        TabChip { node: page.child("btn_cardRoll"); textKey: "tx_ui_storeCardTab" }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        StoreShelf { node: page.child("StoreTalent"); goodsSign: "🧬"; costSign: "💎 " }
        StoreShelf { node: page.child("StoreDiamond"); goodsSign: "💎" }
        PageLoader { anchors.fill: parent; node: page.child("HeirloomStorePage") }
        PageLoader { anchors.fill: parent; node: page.child("StoreCardPage") }
    }
}
