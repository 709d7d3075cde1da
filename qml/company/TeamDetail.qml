pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

// Without an icon, so that the cash in the header stays in view while upgrades eat it.
BusinessDetail {
    id: detail

    readonly property NodeRef mode: child("objBtnModeChange")

    spacing: 2

    RadarChart { node: detail.child("RadarMap1"); Layout.fillWidth: true }
    Column {
        Layout.fillWidth: true

        Repeater {
            model: detail.child("ratings").rows
            delegate: TeamRating { width: parent.width; owned: detail.mode.visible }
        }
    }
    Switch {
        node: detail.mode
        textKey: "tx_ui_teamUpgradeMode"
        padding: 8

        Label { node: detail.child("txUpgrade"); size: 14; bold: true }
    }
}
