import QtQuick

// A fixed icon.
Text {
    property int size: 20

    font.family: "Noto Color Emoji"
    font.pixelSize: size
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
