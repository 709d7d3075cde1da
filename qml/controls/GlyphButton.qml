import QtQuick

// A bare sign, such as a cross or a plus.
Pressable {
    id: button

    property alias glyph: sign.text
    property alias ink: sign.ink
    property alias size: sign.size

    Label {
        id: sign

        anchors.centerIn: parent
        size: 24
        quiet: true
        scale: button.down ? 0.85 : 1
    }
}
