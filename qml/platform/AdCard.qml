import QtQuick
import QtQuick.Layouts
import "../controls"

View {
    id: card

    dismissNode: child("btnSkip")

    NightSky {
        anchors.fill: parent

        Blocker {}
    }
    RowLayout {
        x: Theme.margin
        y: Theme.margin
        width: card.width - 2 * Theme.margin

        Label { textKey: "tx_ui_adMark"; size: Theme.small; ink: Theme.quietLightInk; Layout.fillWidth: true }
        PillButton { node: card.dismissNode; textKey: "tx_ui_adSkip" }
    }
    ColumnLayout {
        anchors.centerIn: parent
        width: 340
        spacing: Theme.margin

        IconTile { node: card.child("imgProduct"); size: 168; radius: size / 2; Layout.alignment: Qt.AlignHCenter }
        Heading {
            node: card.child("txProduct")
            size: 36
            ink: Theme.gold
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
        }
        Paragraph { node: card.child("txSlogan"); size: 20; ink: Theme.lightInk; Layout.bottomMargin: 56 }
        ProgressBar { node: card.child("played"); color: Theme.glass; fill: Theme.gold }
        Paragraph { textKey: "tx_ui_adWait"; size: 14; ink: Theme.quietLightInk }
    }
}
