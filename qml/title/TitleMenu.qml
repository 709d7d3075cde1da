import QtQuick
import QtQuick.Layouts
import "../controls"
import "../online"

View {
    id: menu

    confirmNode: child("btnStart")

    Cover {}
    Item {
        anchors.fill: parent
        visible: menu.child("menu").visible

        RowLayout {
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            PillButton { node: menu.child("btnStoreTalent"); emoji: "🧬"; text: menu.child("txPoint").text + " ＋" }
            Pill { emoji: "💎"; text: menu.child("txDiamond").text }
            Spacer {}
            PillButton { node: menu.child("btnAbout"); emoji: "🎁" }
            PillButton { node: menu.child("btnSound"); emoji: node.selected ? "🔊" : "🔇" }
            PillButton { node: menu.child("btnSetting"); emoji: "⚙️" }
        }
        RowLayout {
            x: Theme.margin
            y: 58
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            PillButton { node: menu.child("btnWatchADGetTalent"); emoji: "▶️"; text: "💎 " + node.text }
            Label { node: menu.child("txWatchADGetSciencePointLeftTime"); size: Theme.small; ink: Theme.quietLightInk }
            Spacer {}
            PillButton { node: menu.child("btnRecommendGame"); emoji: "🎮" }
            PillButton { node: menu.child("btnCommercialMyth"); emoji: "💬" }
            PillButton { node: menu.child("btnShare"); emoji: "📤" }
        }
        ColumnLayout {
            x: 75
            y: 556
            width: 300
            spacing: 12

            PrimaryButton {
                node: menu.confirmNode
                textKey: "tx_ui_startLife"
                size: 24
                implicitHeight: 64

                Pointer { x: 240; y: 28; node: menu.child("guidTouch_Obj") }
            }
            // The other ways to play.
            RowLayout {
                spacing: 12

                RankedButton { node: menu.child("btnStart_qualifying") }
                PrimaryButton {
                    id: idleButton

                    node: menu.child("btnOnHook")
                    emoji: menu.child("objOnHookLock").visible ? "🔒" : "🌏"
                    textKey: "tx_ui_idleTitle"
                    face: Theme.card
                    ink: Theme.ink

                    Pointer { x: idleButton.width - 44; y: 20; node: menu.child("objOnHookGuid_out") }
                }
            }
        }
        // What lasts across lives.
        RowLayout {
            y: 716
            width: parent.width
            spacing: 0

            BarButton {
                node: menu.child("btnScienceTree")
                emoji: "🌳"
                textKey: "tx_ui_talents"
                ink: Theme.lightInk

                RedDot { node: menu.child("tip_ScienceTree"); x: parent.width / 2 + 12 }
            }
            BarButton { node: menu.child("btnAchievement"); emoji: "🏅"; textKey: "tx_ui_achievements"; ink: Theme.lightInk }
            BarButton { node: menu.child("btnTop"); emoji: "🏆"; textKey: "tx_ui_top"; ink: Theme.lightInk }
            BarButton { node: menu.child("btnSummary"); emoji: "👪"; textKey: "tx_ui_talentFamily"; ink: Theme.lightInk }
            BarButton { node: menu.child("btnStartStore"); emoji: "🛍️"; textKey: "tx_ui_store"; ink: Theme.lightInk }
        }
        Bubble {
            x: 96
            y: 714
            width: 338
            visible: menu.child("objScienceTreeGuid_out").visible
            textKey: "tx_ui_talentGuideMenu"

            Pointer { x: -40; y: 36 }
        }
    }
}
