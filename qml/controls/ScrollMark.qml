import QtQuick

// Shows where a list that is too long for its place stands.
Rectangle {
    required property Flickable list

    parent: list
    visible: list.contentHeight > list.height + 1
    x: list.width - width
    y: list.visibleArea.yPosition * list.height
    width: 3
    height: list.visibleArea.heightRatio * list.height
    radius: 1.5
    color: Theme.quietInk
    opacity: 0.3
}
