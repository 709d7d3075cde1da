import QtQuick
import Qianfan
import "../controls"

// The harbour at sunset, under the game's name.
Item {
    id: cover

    // How far the boat has sailed, in units.
    property real voyage: 0

    anchors.fill: parent

    Picture { anchors.fill: parent; sprite: "cover" }
    Picture { x: 108 + cover.voyage; y: 362; width: 140; height: 160; sprite: "cover_boat" }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 112
        text: Lang.packed("game_title")
        size: 74
        ink: "#FFF6E0"
        font.letterSpacing: 4
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 220
        text: Lang.packed("game_motto")
        ink: "#FFE3C8"
        font.letterSpacing: 3
    }
    Blocker {}
}
