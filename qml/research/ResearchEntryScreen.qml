pragma ComponentBehavior: Bound

import QtQuick
import "../controls"

GamePage {
    id: page

    titleKey: "tx_ui_researchTab"

    RowList {
        node: page.child("listEasterEgg")
        emptyKey: "tx_ui_researchNone"
        delegate: CardButton {
            id: row

            required node
            width: ListView.view.width

            ResearchSummary { project: row.node }
            QuietButton { node: row.node.child("BtnDonationMsg"); textKey: "tx_ui_researchTopBacker"; compact: true }
        }
    }
}
