import QtQuick
import "../controls"

// In the game screen's header. It leads to the challenge too, once that has been announced.
PillButton {
    id: button

    readonly property int reveals: node.child("ChallengeAnimation").plays

    emoji: node.look === "challenge" ? "🥊" : "🏆"
    onRevealsChanged: swing.restart()

    RedDot { node: button.node.child("objTopRedPoint"); x: button.width - 10; y: 0 }
    NumberAnimation on rotation { id: swing; running: false; from: 40; to: 0; duration: 600; easing.type: Easing.OutElastic }
}
