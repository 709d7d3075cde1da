pragma Singleton

import QtQuick
import Qianfan

QtObject {
    readonly property int screenWidth: 450
    readonly property int screenHeight: 800
    // The window's pixels to a unit.
    property real zoom: 1

    readonly property color paper: "#F7EEDF"
    readonly property color card: "#FFFDF8"
    readonly property color edge: "#EADCC6"
    readonly property color tile: "#FCEBD0"
    readonly property color ink: "#453838"
    readonly property color quietInk: "#6A5951"
    readonly property color accent: "#FF5918"
    readonly property color gold: "#FFD77A"
    readonly property color night: "#27304F"
    readonly property color dusk: "#54486B"
    readonly property color nightDeep: "#1B2038"
    readonly property color lightInk: "#FFFDF8"
    readonly property color quietLightInk: "#D8D0E6"
    readonly property color rise: "#D9381E"
    readonly property color fall: "#2E8B62"
    readonly property color shade: "#A61E1A2A"
    readonly property color glass: "#4D14142B"

    readonly property string sans: Lang.sans
    readonly property string serif: Lang.serif
    readonly property int small: 13
    readonly property int body: 16
    readonly property int large: 19
    readonly property int heading: 22

    readonly property int radius: 12
    readonly property int gap: 8
    readonly property int margin: 16
    readonly property int touch: 44
    readonly property int quick: 140

    // The colour for a node whose look is "rise" or "fall".
    function trend(look: string, otherwise: color): color {
        return look === "rise" ? rise : look === "fall" ? fall : otherwise;
    }
}
