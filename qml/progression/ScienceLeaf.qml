import QtQuick
import "../controls"

// A talent on the tree, with its level, or a padlock, on its corner.
TileButton {
    id: leaf

    readonly property bool locked: node.look === "locked"

    objectName: "scienceLeaf"
    width: 88
    height: 104
    iconNode: node.child("imgIcon")
    nameNode: node.child("txSkillName")
    iconSize: 56
    highlighted: !iconNode.grey

    Rectangle {
        x: leaf.width - width + 5
        y: -7
        width: Math.max(height, level.implicitWidth + 12)
        height: 24
        radius: 12
        color: leaf.highlighted ? Theme.accent : Theme.edge

        Label {
            id: level

            anchors.centerIn: parent
            node: leaf.node.child("txLevel")
            opacity: leaf.locked ? 0 : 1
            size: Theme.small
            bold: true
            ink: leaf.highlighted ? "white" : Theme.quietInk
        }
        Picture { anchors.centerIn: parent; visible: leaf.locked; sprite: "talent_lock"; size: 16 }
    }
}
