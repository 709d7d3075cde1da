import QtQuick
import Qianfan
import "../controls"

// The tier's ornaments, over the game screen of a ranked life.
Item {
    id: frame

    required property NodeRef node
    readonly property int cornerSize: 36

    anchors.fill: parent
    visible: node.visible

    Picture { x: 72; y: 4; width: 144; height: 36; node: frame.node.child("qualifyingMsgTip") }
    Picture { node: frame.node.child("qualifyingCornerLeftUp"); size: frame.cornerSize }
    Picture { anchors.right: parent.right; node: frame.node.child("qualifyingCornerRightUp"); size: frame.cornerSize }
    Picture { anchors.bottom: parent.bottom; node: frame.node.child("qualifyingCornerLeftDown"); size: frame.cornerSize }
    Picture {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        node: frame.node.child("qualifyingCornerRightDown")
        size: frame.cornerSize
    }
}
