pragma ComponentBehavior: Bound

import QtQuick
import Qianfan
import "controls"

// The window: a stage of 450 x 800, scaled to fit, on which the game's surfaces are stacked.
Window {
    id: window

    required property NodeList surfaces

    height: Math.min(Theme.screenHeight, Screen.desktopAvailableHeight - 64)
    width: Math.round(Math.min(Theme.screenHeight, Screen.desktopAvailableHeight - 64) * 9 / 16)
    minimumWidth: 270
    minimumHeight: 480
    color: Theme.nightDeep
    title: Lang.packed("game_title")

    Binding { target: Theme; property: "zoom"; value: stage.scale }

    Item {
        id: stage

        property View topView

        anchors.centerIn: parent
        width: Theme.screenWidth
        height: Theme.screenHeight
        scale: Math.min(window.width / width, window.height / height)
        clip: true
        focus: true

        Keys.onReturnPressed: event => topView?.confirm(event.isAutoRepeat)
        Keys.onEnterPressed: event => topView?.confirm(event.isAutoRepeat)
        Keys.onEscapePressed: event => topView?.dismiss(event.isAutoRepeat)

        Repeater {
            model: window.surfaces
            delegate: Loader {
                id: surface

                required property NodeRef node
                readonly property bool hasKeys: node.onTop && status === Loader.Ready

                anchors.fill: parent
                visible: node.depth >= 0
                z: node.depth

                Component.onCompleted: setSource(node.view, { node: node })
                onHasKeysChanged: {
                    if (!hasKeys)
                        return;
                    stage.topView = item as View;
                    (stage.topView.firstFocus ?? stage).forceActiveFocus();
                }
            }
        }
    }
}
