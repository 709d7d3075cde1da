import QtQuick
import "../controls"

// The guide's words under a panel in which the player has something to do.
View {
    id: caption

    Bubble {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 690
        width: 380
        textNode: caption.child("txCaption")
    }
}
