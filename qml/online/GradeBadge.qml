import QtQuick
import QtQuick.Layouts
import "../controls"

// A tier's crest with the grade's numeral on it, over the grade's name.
Group {
    id: badge

    required node
    property int size: 128
    property color ink: Theme.ink

    spacing: 0
    Layout.alignment: Qt.AlignHCenter

    Picture {
        node: badge.node.child("imgBigLv")
        size: badge.size
        Layout.alignment: Qt.AlignHCenter

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: badge.size * 0.7
            node: badge.node.child("imgSmallLv")
            size: badge.size * 0.3
        }
    }
    Heading {
        node: badge.node.child("txLvName")
        size: Math.max(Theme.body, badge.size / 6)
        ink: badge.ink
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
}
