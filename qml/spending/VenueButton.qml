import QtQuick
import QtQuick.Layouts
import "../controls"

// One of the places to go, above the list of pastimes.
Pressable {
    id: venue

    property string emoji
    property string textKey

    implicitHeight: 80
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    scale: down ? 0.96 : 1

    NightSky {
        anchors.fill: parent
        radius: Theme.radius
    }
    Column {
        anchors.centerIn: parent
        spacing: 2

        Emoji { anchors.horizontalCenter: parent.horizontalCenter; height: 34; text: venue.emoji; size: 28 }
        Label { anchors.horizontalCenter: parent.horizontalCenter; textKey: venue.textKey; bold: true; ink: Theme.lightInk }
    }
}
