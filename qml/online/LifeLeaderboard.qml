import QtQuick
import QtQuick.Layouts
import "../controls"

GamePage {
    id: page

    titleKey: node.look === "challenge" ? "tx_code_challengeRankName" : "tx_ui_topTitle"

    RowLayout {
        spacing: Theme.gap

        TabChip { node: page.child("btnLocalTop") }
        TabChip { node: page.child("btnCountryTop"); textKey: "tx_ui_topWorld" }
    }
    Group {
        node: page.child("objLocalTop")
        spacing: 12

        Card {
            node: page.child("playData_Obj")
            color: Theme.tile
            spacing: 0

            RowLayout {
                Label { textKey: "tx_ui_wealth"; size: Theme.small; quiet: true; Layout.fillWidth: true }
                Tag { node: page.child("level_Text"); color: Theme.gold; ink: Theme.ink }
            }
            Amount { node: page.child("totalMoney_UI"); size: 26; ink: Theme.accent }
        }
        RowList { node: page.child("arrObjTopItem"); delegate: TopRow {} }
    }
    PageLoader { node: page.child("ChallengePage"); Layout.fillWidth: true; Layout.fillHeight: true }
    WorldList { node: page.child("objWorldTop") }
}
