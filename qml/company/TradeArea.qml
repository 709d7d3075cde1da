import QtQuick
import QtQuick.Layouts
import "../controls"

// One of the areas of foreign trade. A flag marks those where the player has invested.
CardButton {
    id: area

    required node

    padding: 6
    spacing: 4
    implicitHeight: 64
    Layout.preferredWidth: 1

    Item {
        implicitWidth: 30
        implicitHeight: 30

        Picture { node: area.node.child("icon"); size: 30 }
        Emoji { visible: area.node.child("imgFlag").visible; x: -4; y: -13; text: "🚩"; size: 14 }
    }
    ColumnLayout {
        spacing: 0

        Label { node: area.node.child("txName"); size: 15; bold: true; Layout.fillWidth: true }
        Label { node: area.node.child("txUpRate"); size: Theme.small; ink: Theme.rise; Layout.fillWidth: true }
    }
}
