pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import "../controls"

// A released film: its poster, its takings and its credits.
Group {
    id: result

    spacing: 12

    NightSky {
        implicitHeight: poster.implicitHeight + 56
        radius: Theme.radius
        Layout.fillWidth: true

        ColumnLayout {
            id: poster

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 12

            Emoji { text: "🎬"; size: 48; Layout.alignment: Qt.AlignHCenter }
            Heading {
                node: result.node.child("tx_FilmName_Final")
                size: 32
                ink: Theme.lightInk
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            FilmGenreChips {
                node: result.node.child("tx_FilmType_Final")
                ink: Theme.quietLightInk
                Layout.alignment: Qt.AlignHCenter
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter

                Emoji { text: "⭐"; size: 24 }
                Label { node: result.node.child("tx_rating"); size: 40; bold: true; ink: Theme.gold }
            }
        }
    }
    Card {
        StatRow { node: result.node.child("tx_Invest_Final"); textKey: "tx_ui_filmInvestment" }
        StatRow { node: result.node.child("tx_boxoffice"); textKey: "tx_ui_filmBoxOffice" }
        StatRow { node: result.node.child("tx_Incomes"); textKey: "tx_ui_filmShare" }
    }
    Card {
        StatRow { node: result.node.child("tx_Director_Final"); textKey: "tx_ui_filmDirector" }
        Repeater {
            model: result.node.child("tx_Actors_Final").rows
            delegate: StatRow {
                required node
                required property int index

                textKey: index === 0 ? "tx_ui_filmActors" : ""
            }
        }
    }
    Item { Layout.fillHeight: true }
}
