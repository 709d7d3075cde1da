pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

View {
    id: screen

    component Factor: Label {
        size: Theme.small
        ink: Theme.quietLightInk
        Layout.maximumWidth: 130
    }

    dismissNode: child("close_Btn")

    Rectangle {
        anchors.fill: parent
        color: Theme.paper

        Blocker {}
    }
    Picture { y: -36; width: parent.width; height: 220; node: screen.child("imgStage") }
    Rectangle {
        width: parent.width
        height: 184
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.glass }
            GradientStop { position: 0.4; color: "transparent" }
            GradientStop { position: 1; color: Theme.shade }
        }
    }
    RowLayout {
        x: 4
        y: 10
        width: parent.width - x - Theme.margin
        spacing: Theme.gap

        GlyphButton { node: screen.dismissNode; glyph: "←"; ink: Theme.lightInk }
        Heading { node: screen.child("txStageName"); ink: Theme.lightInk; Layout.fillWidth: true }
        PillButton { node: screen.child("btnExplain"); emoji: "📖" }
    }
    Rectangle {
        x: Theme.margin
        y: 104
        width: purse.width + 28
        height: 68
        radius: Theme.radius
        color: Theme.shade

        Column {
            id: purse

            anchors.centerIn: parent
            width: Math.max(implicitWidth, 150)

            Label { textKey: "tx_ui_idlePurse"; size: Theme.small; ink: Theme.quietLightInk }
            Label { node: screen.child("txAsset"); size: 30; bold: true; ink: Theme.gold; height: 38 }
        }
    }
    Rectangle {
        y: 184
        width: parent.width
        height: 44
        color: Theme.night

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            spacing: 12

            Factor { node: screen.child("txCheckPointAddition") }
            Factor { node: screen.child("txQualifyingAddition") }
            Factor { node: screen.child("txAchievementAddition") }
            Spacer {}
            PillButton { node: screen.child("btnUpgradeStepping"); textKey: "tx_ui_idleStepping"; color: Theme.dusk }
        }
    }
    RowList {
        id: rows

        // A move to another stage starts at its first business.
        readonly property string stage: screen.child("txStageName").text

        x: Theme.margin
        y: 236
        width: parent.width - 2 * Theme.margin
        height: bar.y - y
        bottomMargin: Theme.gap
        node: screen.child("listItems")
        delegate: IdleItemRow {}

        onStageChanged: positionViewAtBeginning()
    }
    Rectangle {
        id: bar

        anchors.bottom: parent.bottom
        width: parent.width
        height: 72
        color: Theme.card
        border.color: Theme.edge

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Pressable {
                id: boost

                objectName: "idleBoost"
                node: screen.child("btnMulTime")
                implicitHeight: 64
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                Picture { x: (boost.width - width) / 2; y: 5; size: 32; node: screen.child("imgMulTime") }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 37
                    text: boost.node.selected ? boost.node.text : Lang.text("tx_ui_idleBoost")
                    size: 14
                    bold: boost.node.selected
                    ink: boost.node.selected ? Theme.accent : Theme.quietInk
                }
            }
            BarButton { node: screen.child("btnSolo"); emoji: "📈"; textKey: "tx_ui_idleUpgrades" }
            BarButton { node: screen.child("btnTargetTime"); emoji: "⏳"; textKey: "tx_ui_idleAdvance" }
            BarButton { id: entrust; node: screen.child("btnEntrust"); emoji: "🌟"; textKey: "tx_ui_idleEntrust" }
            Item {
                visible: !entrust.node.visible
                opacity: 0.45
                implicitHeight: 64
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                Emoji { anchors.horizontalCenter: parent.horizontalCenter; y: 9; text: "🔒" }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 39
                    textKey: "tx_ui_idleEntrustLocked"
                    size: 12
                }
            }
            BarButton { node: screen.child("btnMap"); emoji: "🗺️"; textKey: "tx_ui_idleMap" }
        }
    }
}
