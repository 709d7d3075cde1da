import QtQuick
import QtQuick.Layouts
import "../controls"

View {
    id: page

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            spacing: 6

            TabChip { node: page.child("ballTeam_btn"); textKey: "tx_ui_companyTeams" }
            TabChip { node: page.child("coalMine_btn") }
            TabChip { node: page.child("research_btn"); textKey: "tx_ui_researchTab" }
            TabChip { node: page.child("filming_btn"); textKey: "tx_ui_filmTab" }
            TabChip { node: page.child("fTrade_btn"); textKey: "tx_ui_companyTrade" }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            PageLoader { anchors.fill: parent; node: page.child("TeamsPage") }
            PageLoader { anchors.fill: parent; node: page.child("MinesPage") }
            PageLoader { anchors.fill: parent; node: page.child("ResearchPage") }
            PageLoader { anchors.fill: parent; node: page.child("FilmPage") }
            PageLoader { anchors.fill: parent; node: page.child("ForeignTradePage") }
        }
        RowLayout {
            spacing: 6

            Label { textKey: "tx_ui_companyFunds"; size: Theme.small; quiet: true; Layout.leftMargin: 4 }
            Amount { node: page.child("money_Text"); size: 14 }
            TabChip {
                node: page.child("introduce_btn")
                textKey: "tx_ui_companyExplain"
                implicitHeight: 28
                Layout.fillWidth: false
                Layout.preferredWidth: 96
            }
        }
    }
}
