import QtQuick
import "../controls"

// On the title menu. It wears a padlock until the season is unlocked, and the crown and medal of a player who has been king.
GoldButton {
    id: button

    textKey: "tx_ui_ranked"
    emoji: node.child("objRankedLock").visible ? "🔒" : ""

    Picture {
        anchors.left: parent.left
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -2
        node: button.node.child("imgKing")
        size: 30
    }
    // Inside the face, clear of the buttons above and beside.
    Picture {
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -2
        node: button.node.child("imgMedal")
        size: 36
    }
}
