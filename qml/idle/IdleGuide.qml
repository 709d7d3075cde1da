pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import "../controls"

// Dims the idle screen, and either lets the old shopkeeper talk or leaves one button lit.
View {
    id: guide

    // Where IdleScreen.qml draws the buttons that the guide asks for.
    readonly property var places: ({
        mask_OnHook_1: Qt.rect(280, 248, 148, 54),
        mask_OnHook_2: Qt.rect(88, 303, 82, 36),
        mask_OnHook_3: Qt.rect(328, 256, 100, 68),
        mask_OnHook_4: Qt.rect(280, 364, 148, 54),
        mask_OnHook_5: Qt.rect(3, 730, 84, 68)
    })
    readonly property rect lit: frame.node.visible ? places[frame.node.look] : Qt.rect(0, 0, 0, 0)

    confirmNode: frame.node.visible ? frame.node : talk.node
    dismissNode: talk.node

    Blocker {}
    Repeater {
        model: [
            Qt.rect(0, 0, guide.width, guide.lit.top),
            Qt.rect(0, guide.lit.bottom, guide.width, guide.height - guide.lit.bottom),
            Qt.rect(0, guide.lit.top, guide.lit.left, guide.lit.height),
            Qt.rect(guide.lit.right, guide.lit.top, guide.width - guide.lit.right, guide.lit.height)
        ]
        delegate: Rectangle {
            required property rect modelData

            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            color: Theme.shade
        }
    }
    Pressable {
        id: frame

        readonly property bool low: y > guide.height / 2

        x: guide.lit.x
        y: guide.lit.y
        width: guide.lit.width
        height: guide.lit.height
        node: guide.child("btnFrame")

        Rectangle {
            anchors.fill: parent
            anchors.margins: -2
            radius: 8
            color: "transparent"
            border.color: Theme.gold
            border.width: 4
        }
        Bubble {
            x: Math.max(Theme.margin, Math.min(guide.width - Theme.margin - width, frame.x - 40)) - frame.x
            y: frame.low ? -height - 12 : frame.height + 40
            width: 310
            textNode: guide.child("txFrame")
        }
        Pointer { x: frame.width - 36; y: frame.height - (frame.low ? 48 : 14) }
    }
    Pressable {
        id: talk

        anchors.fill: parent
        node: guide.child("btnTalk")

        Card {
            x: Theme.margin
            y: 700 - height
            width: parent.width - 2 * Theme.margin
            padding: Theme.margin

            RowLayout {
                spacing: 12

                IconTile { sprite: "idle_guide"; size: 64; radius: 32; Layout.alignment: Qt.AlignTop }
                ColumnLayout {
                    spacing: 4

                    Label { textKey: "tx_ui_idleGuideName"; bold: true; ink: Theme.accent }
                    Paragraph { node: guide.child("txTalk"); horizontalAlignment: Text.AlignLeft }
                    Label {
                        textKey: "tx_ui_idleGuideNext"
                        size: Theme.small
                        quiet: true
                        Layout.alignment: Qt.AlignRight
                    }
                }
            }
        }
    }
}
