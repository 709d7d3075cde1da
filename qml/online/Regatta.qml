import QtQuick
import "../controls"

// The backdrop of the ranked season, dimmed so that text can stand on it.
Picture {
    property alias dimming: shade.opacity

    anchors.fill: parent
    sprite: "qualifying_background"

    Rectangle {
        id: shade

        anchors.fill: parent
        color: Theme.nightDeep
        opacity: 0.55

        Blocker {}
    }
}
