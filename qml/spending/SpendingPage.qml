pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import "../controls"

View {
    id: page

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 4
        spacing: 10

        RowLayout {
            spacing: 6

            TabChip { node: page.child("tabRecreation"); textKey: "tx_ui_spendRecreation" }
            TabChip { node: page.child("tabCar"); textKey: "tx_ui_spendCars" }
            TabChip { node: page.child("tabDwellingHouse"); textKey: "tx_ui_spendHouses" }
            TabChip { node: page.child("tabDonation"); textKey: "tx_ui_spendDonation" }
            TabChip { node: page.child("tabTreatment"); textKey: "tx_ui_spendTreatment" }
        }
        Group {
            node: page.child("Recreation")

            RowLayout {
                spacing: Theme.gap
                Layout.fillHeight: false

                VenueButton {
                    node: page.child("btnShowCinema")
                    emoji: "🎟️"
                    textKey: "tx_ui_spendCinema"

                    Tag { x: parent.width - width - 6; y: 6; node: page.child("num_text") }
                }
                VenueButton { node: page.child("btnCasino"); emoji: "🎲"; textKey: "tx_ui_spendCasino" }
                VenueButton { node: page.child("btnRollFere"); emoji: "💘"; textKey: "tx_ui_datingLottery" }
            }
            PurchaseList { node: page.child("Recreation/rows") }
        }
        PurchaseList { node: page.child("Car/rows"); iconSize: 64 }
        PurchaseList { node: page.child("DwellingHouse/rows"); iconSize: 64 }
        PurchaseList { node: page.child("Donation/rows") }
        Group {
            node: page.child("Treatment")

            Card {
                padding: 24
                spacing: 12

                IconTile { emoji: "🩺"; size: 96; radius: 48; Layout.alignment: Qt.AlignHCenter }
                Heading { textKey: "tx_ui_spendClinic"; Layout.alignment: Qt.AlignHCenter }
                Paragraph { textKey: "tx_ui_spendClinicNote"; quiet: true }
                GoldButton { node: page.child("btnTreat"); textKey: "tx_ui_spendSeeDoctor" }
            }
            Item { Layout.fillHeight: true }
        }
    }
}
