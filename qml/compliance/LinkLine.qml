pragma ComponentBehavior: Bound

import QtQuick
import Qianfan
import "../controls"

// Draws a LinkText.
Row {
    id: line

    required property NodeRef node
    property int size: 15

    Repeater {
        model: line.node.rows
        delegate: Pressable {
            id: piece

            required node

            implicitWidth: words.implicitWidth
            opacity: 1
            z: node.interactable ? 1 : 0

            Label {
                id: words

                anchors.verticalCenter: parent.verticalCenter
                node: piece.node
                size: line.size
                ink: piece.node.interactable ? "#1F66D1" : Theme.ink
                font.underline: piece.down
            }
        }
    }
}
