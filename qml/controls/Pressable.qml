import QtQuick
import Qianfan

// What every button is made of: it passes the pointer on to its node.
Item {
    id: button

    required property NodeRef node
    readonly property bool down: area.pressed && area.containsMouse

    visible: node.visible
    opacity: node.interactable ? 1 : 0.45
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    MouseArea {
        id: area

        // A small button is still easy to hit.
        anchors.centerIn: parent
        width: Math.max(button.width, Theme.touch)
        height: Math.max(button.height, Theme.touch)
        enabled: button.node.interactable
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: {
            // A field that was being typed in ends its edit first.
            forceActiveFocus();
            button.node.pointerDown();
        }
        onReleased: button.node.pointerUp()
        onCanceled: button.node.pointerUp()
        onClicked: button.node.press()
    }
}
