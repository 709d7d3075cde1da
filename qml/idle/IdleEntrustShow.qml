import QtQuick
import "../controls"

// The moment of an entrust. It ends by itself.
View {
    id: show

    NightSky {
        anchors.fill: parent

        Blocker {}
    }
    IdleSparks { anchors.centerIn: star; node: show.child("aniEntrust"); reach: 280; size: 36 }
    Emoji {
        id: star

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -48
        text: "🌟"
        size: 104

        NumberAnimation on scale { running: show.visible; from: 0.2; to: 1; duration: 700; easing.type: Easing.OutBack }
    }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: star.bottom
        anchors.topMargin: Theme.margin
        textKey: "tx_ui_idleEntrusting"
        size: 30
        ink: Theme.gold
    }
}
