pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import "../controls"

BusinessDetail {
    id: detail

    emoji: "⚽"

    RadarChart { node: detail.child("RadarMap1"); Layout.fillWidth: true }
    Column {
        Layout.fillWidth: true

        Repeater {
            model: detail.child("ratings").rows
            delegate: TeamRating { width: parent.width }
        }
    }
    Switch {
        node: detail.child("objBtnModeChange")
        textKey: "tx_ui_teamUpgradeMode"
        padding: 8

        Label { node: detail.child("txUpgrade"); size: 14; bold: true }
    }
}
