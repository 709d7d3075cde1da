pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

GameDialog {
    id: dialog

    readonly property NodeRef verdict: child("txMidContent")
    readonly property NodeRef venue: child("imgRunBg")
    readonly property NodeRef circle: child("tfCircle")
    readonly property NodeRef runner: child("tfRunPoint")

    emoji: "🥂"
    title: child("txContentCompare").text
    cardWidth: 426
    closable: false
    confirmNode: child("close_Btn")
    dismissNode: confirmNode
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_reunionLeave" }

    RowLayout {
        Label { node: dialog.child("txSurvivor"); bold: true }
        Label {
            text: Lang.text("tx_ui_reunionContour", [dialog.child("txContourLine").text])
            quiet: true
            horizontalAlignment: Text.AlignRight
            Layout.fillWidth: true
        }
    }
    Item {
        id: arena

        // From the arena's own units.
        readonly property real unit: width / dialog.venue.size.width

        implicitHeight: 378
        clip: true
        Layout.fillWidth: true

        Picture { anchors.fill: parent; node: dialog.venue }
        Item {
            anchors.centerIn: parent

            Item {
                id: ring

                property real diameter: dialog.circle.size.width * arena.unit

                x: dialog.circle.position.x * arena.unit
                y: dialog.circle.position.y * arena.unit

                Behavior on x { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
                Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
                Behavior on diameter { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

                Rectangle {
                    anchors.centerIn: parent
                    width: ring.diameter
                    height: width
                    radius: width / 2
                    color: Qt.alpha(Theme.gold, 0.35)
                    border.color: Theme.accent
                    border.width: 3
                }
            }
            Repeater {
                model: dialog.child("marks").rows
                delegate: Picture {
                    required node

                    x: node.position.x * arena.unit - width / 2
                    y: node.position.y * arena.unit - height
                    sprite: "Reunion/mark"
                    size: 24
                }
            }
            Picture {
                x: dialog.runner.position.x * arena.unit - width / 2
                y: dialog.runner.position.y * arena.unit - height / 2
                sprite: "Reunion/runner"
                size: dialog.runner.size.width * arena.unit
            }
        }
        Card {
            anchors.centerIn: parent
            width: arena.width - 48
            visible: dialog.verdict.visible
            padding: Theme.margin
            color: Qt.alpha(Theme.card, 0.94)

            Paragraph { node: dialog.verdict; size: 17; lineHeight: 1.25 }
        }
    }
    Paragraph { textKey: "tx_ui_reunionNote"; size: Theme.small; quiet: true }
    Heading {
        node: dialog.child("txContentResult")
        size: 26
        ink: dialog.verdict.visible ? Theme.accent : Theme.quietInk
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
}
