import QtQuick

// A guide's words, or a toast.
Rectangle {
    id: bubble

    property alias textKey: words.textKey
    property alias textNode: words.node

    implicitWidth: 260
    implicitHeight: words.implicitHeight + 24
    radius: Theme.radius
    color: Theme.night
    border.color: Theme.gold
    border.width: 2

    Paragraph {
        id: words

        anchors.centerIn: parent
        width: bubble.width - 28
        size: 15
        ink: Theme.lightInk
    }
}
