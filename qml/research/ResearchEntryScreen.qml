pragma ComponentBehavior: Bound

import QtQuick
import Qianfan
import "../controls"

GamePage {
    id: page

    titleKey: "tx_ui_researchTab"

    RowList {
        node: page.child("listEasterEgg")
        emptyKey: "tx_ui_researchNone"
        delegate: Column {
            id: card

            required property NodeRef node

            width: ListView.view.width

            CardButton {
                node: card.node
                width: card.width

                ResearchSummary { project: card.node }
                QuietButton { node: card.node.child("BtnDonationMsg"); textKey: "tx_ui_researchTopBacker"; compact: true }
            }
        }
    }
}
