import QtQuick
import "../controls"

// On the title menu. It wears a padlock until the season is unlocked, and the medal of a player who has been king.
GoldButton {
    id: button

    textKey: "tx_ui_ranked"
    emoji: node.child("objRankedLock").visible ? "🔒" : ""

    Picture { x: button.width - 30; y: -12; node: button.node.child("imgMedal"); size: 40 }
}
