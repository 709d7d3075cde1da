import "../controls"

View {
    id: toast

    Bubble { anchors.horizontalCenter: parent.horizontalCenter; y: 724; width: 320; textNode: toast.child("msgContent") }
}
