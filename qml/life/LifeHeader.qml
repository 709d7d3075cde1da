import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"
import "../online"

// Wealth, age, health and fame, at the top of the game screen.
NightSky {
    id: header

    required property View screen
    readonly property int cashGains: screen.child("m_moneyChangeAni").plays

    implicitHeight: 168
    onCashGainsChanged: pulse.restart()

    Picture { anchors.fill: parent; node: header.screen.child("gameBg"); fillMode: Image.PreserveAspectCrop; opacity: 0.3 }
    ColumnLayout {
        x: 20
        y: 12
        width: 320
        spacing: 0

        RowLayout {
            spacing: Theme.gap

            Label { textKey: "tx_ui_wealth"; size: Theme.small; ink: Theme.quietLightInk }
            Tag { node: header.screen.child("identity_text"); color: Theme.glass; ink: Theme.quietLightInk }
        }
        Amount { node: header.screen.child("totalMoney_UI"); size: 34; ink: Theme.gold; Layout.preferredHeight: 48 }
        RowLayout {
            spacing: Theme.gap

            Label { textKey: "tx_ui_cash"; ink: Theme.lightInk }
            Label {
                node: header.screen.child("money_UI")
                ink: Theme.lightInk
                transformOrigin: Item.Left
                Layout.fillWidth: true

                NumberAnimation on scale { id: pulse; running: false; from: 1.2; to: 1; duration: 300 }
            }
        }
    }
    Rectangle {
        x: header.width - width - Theme.margin
        y: Theme.margin
        width: 84
        height: 84
        radius: 42
        color: "#22FFFFFF"
        border.color: Theme.gold
        border.width: 3

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            node: header.screen.child("yera_UI")
            size: 32
            bold: true
            ink: Theme.lightInk
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 52
            text: Lang.text("tx_ui_ofAge", [header.screen.child("maxYera_UI").text])
            size: 12
            ink: Theme.quietLightInk
        }
        Emoji { x: -6; y: 58; visible: header.screen.child("objKeepAgeNextyear").visible; text: "⏳" }
    }
    RowLayout {
        x: Theme.margin
        y: 120
        width: header.width - 2 * Theme.margin
        spacing: Theme.gap

        Pill {
            readonly property bool ill: header.screen.child("objIllState").visible

            emoji: ill ? "🏥" : ""
            iconNode: ill ? null : header.screen.child("imgHealthIcon")
            text: Lang.text(ill ? "tx_ui_inHospital" : "tx_ui_health") + " " + header.screen.child("health_UI").text

            Pressable { anchors.fill: parent; node: header.screen.child("btnTreatOutside") }
        }
        Pill { emoji: "⭐"; text: Lang.text("tx_ui_fame") + " " + header.screen.child("reputation_UI").text }
        Spacer {}
        PillButton { node: header.screen.child("btnRivals"); emoji: "🏁" }
        LeaderboardButton { node: header.screen.child("objTopButton") }
    }
}
