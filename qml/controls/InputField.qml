pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan

Rectangle {
    id: field

    required property NodeRef node
    property int size: Theme.large
    property bool digitsOnly: false
    // Entering the field selects what it holds, so that typing replaces it. Once in, a click places the caret.
    property bool selectsOnEntry: false
    // For a view's `firstFocus`.
    readonly property Item editor: input

    visible: node.visible
    implicitHeight: 48
    radius: 10
    color: Theme.paper
    border.color: input.activeFocus ? Theme.accent : Theme.edge
    Layout.fillWidth: true

    Connections {
        target: field.node

        function onChanged() {
            if (input.text !== field.node.text)
                input.text = field.node.text;
        }
    }
    Label {
        id: placeholder

        anchors.fill: input
        visible: input.text === "" && input.preeditText === ""
        horizontalAlignment: Text.AlignHCenter
        text: field.node.placeholder
        quiet: true
        opacity: 0.6
    }
    TextInput {
        id: input

        anchors.fill: parent
        anchors.margins: 6
        clip: true
        enabled: field.node.interactable
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Theme.ink
        selectionColor: Theme.gold
        selectedTextColor: Theme.ink
        selectByMouse: true
        font.family: Theme.sans
        font.pixelSize: field.size
        font.bold: true
        inputMethodHints: field.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
        // It does not blink, so that a still screen stays still. While the field is empty it waits in front of the hint,
        // not in the middle of it.
        cursorDelegate: Item {
            id: cursor

            visible: input.activeFocus
            width: 2

            Rectangle {
                x: placeholder.visible ? Math.round((input.width - placeholder.contentWidth) / 2) - 4 - width - cursor.x : 0
                width: parent.width
                height: parent.height
                color: Theme.accent
            }
        }

        Component.onCompleted: text = field.node.text
        onTextEdited: field.node.type(text)
        onEditingFinished: field.node.endEdit()
        onActiveFocusChanged: {
            if (activeFocus && field.selectsOnEntry)
                selectAll();
        }
    }
    // Takes the click that enters the field, which would otherwise put the caret where it fell.
    MouseArea {
        anchors.fill: parent
        enabled: field.selectsOnEntry && input.enabled && !input.activeFocus
        cursorShape: Qt.IBeamCursor
        onPressed: input.forceActiveFocus()
    }
}
