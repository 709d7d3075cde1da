import QtQuick
import "../controls"

View {
    id: toast

    Pill {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 62
        // It hides the note of the upgrades page whole, rather than cutting into it.
        width: Math.max(implicitWidth, 340)
        height: 36
        color: Theme.night
        border.color: Theme.gold
        border.width: 2
        iconNode: toast.child("imgIcon")
        text: toast.child("txHint").text
    }
}
