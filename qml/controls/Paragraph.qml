import QtQuick
import QtQuick.Layouts

// Text of any length, centred unless told otherwise.
Label {
    fontSizeMode: Text.FixedSize
    elide: Text.ElideNone
    wrapMode: Text.Wrap
    lineHeight: 1.1
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignTop
    Layout.fillWidth: true
}
