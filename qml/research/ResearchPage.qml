pragma ComponentBehavior: Bound

import QtQuick
import Qianfan
import "../controls"

View {
    id: page

    RowList {
        anchors.fill: parent
        node: page.child("m_ResearchList")
        emptyKey: "tx_ui_researchNone"
        delegate: Column {
            id: card

            required property NodeRef node

            width: ListView.view.width

            CardButton {
                node: card.node
                width: card.width

                Group {
                    ResearchSummary { project: card.node }
                    Group {
                        node: card.node.child("obj_introduce")
                        spacing: 4

                        Paragraph { node: card.node.child("describe_Text"); size: 14; horizontalAlignment: Text.AlignLeft }
                        StatRow { node: card.node.child("cost_Text"); textKey: "tx_ui_researchCost" }
                        StatRow { node: card.node.child("people_researchCount_Text"); textKey: "tx_ui_researchBackers" }
                        StatRow { node: card.node.child("totalMoney_Text"); textKey: "tx_ui_researchTotal" }
                        StatRow { node: card.node.child("researcherName_Text"); textKey: "tx_ui_researchFinisher" }
                        StatRow { node: card.node.child("researchData_Text"); textKey: "tx_ui_researchDate" }
                        PrimaryButton { node: card.node.child("research_Btn"); textKey: "tx_ui_researchFund" }
                    }
                }
            }
        }
    }
}
