import QtQuick
import QtQuick.Layouts
import "../controls"

// Dims the idle screen, and either lets the old shopkeeper talk or leaves one button lit.
View {
    id: guide

    // The item that each look of the frame lies over.
    readonly property var targets: ({
        mask_OnHook_1: "idleUnlock0",
        mask_OnHook_2: "idleSlot0.0",
        mask_OnHook_3: "idleUpgrade0",
        mask_OnHook_4: "idleUnlock1",
        mask_OnHook_5: "idleBoost"
    })

    confirmNode: frame.buttonNode.visible ? frame.buttonNode : talk.node
    dismissNode: talk.node

    Blocker {}
    Spotlight {
        id: frame

        buttonNode: guide.child("btnFrame")
        targetName: guide.targets[buttonNode.look] ?? ""
        textNode: guide.child("txFrame")
        wordsWidth: 310
    }
    Pressable {
        id: talk

        anchors.fill: parent
        node: guide.child("btnTalk")

        Rectangle { anchors.fill: parent; color: Theme.shade }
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
