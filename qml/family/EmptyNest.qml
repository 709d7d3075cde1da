import QtQuick
import QtQuick.Layouts
import "../controls"

// What a page of the family shows while there is nobody on it.
Group {
    id: nest

    property string emoji
    property string textKey

    y: 56
    width: parent.width
    spacing: 12

    IconTile { emoji: nest.emoji; size: 88; radius: 44; Layout.alignment: Qt.AlignHCenter }
    Paragraph { textKey: nest.textKey; size: 15; quiet: true }
}
