pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import "../controls"

BusinessDetail {
    id: detail

    iconNode: child("panelIcon")

    Card {
        color: Theme.paper

        StatRow { node: detail.child("incomeYear_Text"); textKey: "tx_ui_mineIncome" }
        StatRow { node: detail.child("costYesr_Text"); textKey: "tx_ui_mineYearsLeft" }
        StatRow { node: detail.child("risk_exploit_Text"); textKey: "tx_ui_mineTotalRisk" }
    }
    RowLayout {
        Label { textKey: "tx_ui_mineIntensity"; bold: true }
        Label { textKey: "tx_ui_mineIntensityHint"; size: Theme.small; quiet: true; Layout.fillWidth: true }
        Tag { node: detail.child("close_state_IntroduceObj"); textKey: "tx_code_stopForever"; color: Theme.rise; ink: "white" }
    }
    RowLayout {
        spacing: 4

        Repeater {
            model: detail.child("intensities").rows
            delegate: Pressable {
                id: choice

                required node
                required property int index

                implicitHeight: 72
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: choice.node.selected ? Theme.accent : choice.down ? Theme.tile : Theme.card
                    border.color: choice.node.selected ? Theme.accent : Theme.edge
                }
                Column {
                    anchors.centerIn: parent
                    spacing: 4

                    Emoji {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: choice.node.child("banMark").visible ? "🚧" : ["🐌", "🐢", "🐂", "🐎", "🔥"][choice.index]
                        size: 22
                    }
                    Label {
                        text: choice.node.text
                        size: Theme.small
                        bold: choice.node.selected
                        ink: choice.node.selected ? "white" : Theme.ink
                    }
                }
            }
        }
    }
}
