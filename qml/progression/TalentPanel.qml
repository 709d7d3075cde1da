import QtQuick
import QtQuick.Layouts
import "../controls"

GamePage {
    id: page

    titleKey: "tx_ui_talents"
    tools: PursePills { node: page.child("purse") }

    RowLayout {
        spacing: 6

        TabChip { node: page.child("tabTree"); textKey: "tx_ui_talents" }
        LockableTab { node: page.child("tabInfluence"); textKey: "tx_ui_talentInfluenceTab" }
        LockableTab { node: page.child("tabGoods"); textKey: "tx_ui_talentGoodsTab" }
        LockableTab { node: page.child("tabHeirloom"); textKey: "tx_ui_talentHeirloomTab" }
        TabChip { node: page.child("tabSummary"); textKey: "tx_ui_talentSummaryTab" }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        PageLoader { anchors.fill: parent; node: page.child("ScienceTreePage") }
        PageLoader { anchors.fill: parent; node: page.child("FamilyInfluencePage") }
        PageLoader { anchors.fill: parent; node: page.child("GoodsSelectPage") }
        PageLoader { anchors.fill: parent; node: page.child("HeirloomPage") }
        PageLoader { anchors.fill: parent; node: page.child("TalentSummaryPage") }
    }
}
