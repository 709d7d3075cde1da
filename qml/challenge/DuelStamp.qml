import QtQuick
import "../controls"

// The seal of a duel that was won or lost.
Rectangle {
    id: stamp

    property bool won
    property int size: 64
    readonly property color ink: won ? Theme.rise : Theme.quietInk

    width: size
    height: size
    radius: size / 2
    rotation: -14
    color: Theme.card
    border.color: ink
    border.width: size / 16

    Heading {
        anchors.centerIn: parent
        textKey: stamp.won ? "tx_ui_challengeWon" : "tx_ui_challengeLost"
        size: stamp.size * 0.55
        ink: stamp.ink
    }
}
