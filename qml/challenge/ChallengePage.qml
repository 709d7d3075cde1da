import QtQuick
import QtQuick.Layouts
import "../controls"

// The invitation, where the local leaderboard used to be.
View {
    id: page

    readonly property bool allWon: child("objAllWin").visible

    NightSky {
        anchors.fill: parent
        radius: Theme.radius
    }
    ColumnLayout {
        anchors.centerIn: parent
        width: page.width - 48
        spacing: Theme.margin

        IconTile {
            sprite: page.allWon ? "challenge_all_won" : "challenge_button"
            size: 104
            radius: size / 2
            border.color: Theme.gold
            border.width: 4
            Layout.alignment: Qt.AlignHCenter
        }
        Heading {
            textKey: page.allWon ? "tx_ui_challengeAllWon" : "tx_ui_challengeTitle"
            size: 30
            ink: Theme.gold
            Layout.alignment: Qt.AlignHCenter
        }
        Paragraph { textKey: "tx_ui_challengeRules"; ink: Theme.quietLightInk; lineHeight: 1.3 }
        PrimaryButton { node: page.child("objSelect"); textKey: "tx_ui_challengeVisit"; size: 20; implicitHeight: 56 }
    }
}
