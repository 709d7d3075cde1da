import QtQuick
import QtQuick.Layouts
import "../company"
import "../controls"
import "../online"

View {
    id: screen

    confirmNode: child("btnNextYear")

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        LifeHeader { screen: screen; Layout.fillWidth: true }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: Theme.margin
            Layout.topMargin: Theme.gap
            Layout.bottomMargin: Theme.gap

            PageLoader { anchors.fill: parent; node: screen.child("MarketPage") }
            PageLoader { anchors.fill: parent; node: screen.child("IndustryPage") }
            PageLoader { anchors.fill: parent; node: screen.child("SpendingPage") }
            PageLoader { anchors.fill: parent; node: screen.child("BagPage") }
            PageLoader { anchors.fill: parent; node: screen.child("DatingPage") }
            PageLoader { anchors.fill: parent; node: screen.child("CompanyPage") }
        }
        RowLayout {
            spacing: Theme.gap
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap
            Layout.bottomMargin: 12

            SideButton { node: screen.child("btnCinema"); emoji: "🎟️"; textKey: "tx_ui_cinema" }
            PrimaryButton { node: screen.confirmNode; textKey: "tx_ui_nextYear"; size: 24; implicitHeight: 64 }
            SideButton { node: screen.child("btnAheadRetired"); emoji: "🌅"; textKey: "tx_ui_retire" }
        }
        Rectangle {
            implicitHeight: 72
            color: Theme.card
            border.color: Theme.edge
            Layout.fillWidth: true

            RowLayout {
                anchors.fill: parent
                spacing: 0

                BarButton { node: screen.child("tabMarket"); emoji: "🛒"; textKey: "tx_ui_market" }
                BarButton { node: screen.child("tabIndustry"); emoji: "🏭"; textKey: "tx_ui_industry" }
                BarButton { node: screen.child("tabSpending"); emoji: "🛍️"; textKey: "tx_ui_spendTab" }
                BarButton {
                    node: screen.child("tabAppointment")
                    emoji: "💞"
                    textKey: "tx_ui_dating"

                    RedDot { node: screen.child("objAppointmentRedPoint") }
                }
                BarButton {
                    node: screen.child("tabKnapsack")
                    emoji: "🎒"
                    textKey: "tx_ui_bagTab"

                    RedDot { node: screen.child("objKnapsackRedPoint") }
                }
                CompanyButton { node: screen.child("BBC_Button") }
            }
        }
    }
    RankedFrame { node: screen.child("RankedFrame") }
}
