import QtQuick
import Qianfan

// Marks the top right corner of its parent.
Rectangle {
    property NodeRef node

    visible: !node || node.visible
    x: parent.width - 18
    y: 8
    width: 10
    height: 10
    radius: 5
    color: Theme.rise
}
