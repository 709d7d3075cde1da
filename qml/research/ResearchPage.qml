pragma ComponentBehavior: Bound

import QtQuick
import "../controls"

View {
    id: page

    RowList {
        anchors.fill: parent
        node: page.child("m_ResearchList")
        emptyKey: "tx_ui_researchNone"
        delegate: CardButton {
            id: row

            required node
            width: ListView.view.width

            Group {
                ResearchSummary { project: row.node }
                Group {
                    node: row.node.child("obj_introduce")
                    spacing: 4

                    Paragraph { node: row.node.child("describe_Text"); size: 14; horizontalAlignment: Text.AlignLeft }
                    StatRow { node: row.node.child("cost_Text"); textKey: "tx_ui_researchCost" }
                    StatRow { node: row.node.child("people_researchCount_Text"); textKey: "tx_ui_researchBackers" }
                    StatRow { node: row.node.child("totalMoney_Text"); textKey: "tx_ui_researchTotal" }
                    StatRow { node: row.node.child("researcherName_Text"); textKey: "tx_ui_researchFinisher" }
                    StatRow { node: row.node.child("researchData_Text"); textKey: "tx_ui_researchDate" }
                    PrimaryButton { node: row.node.child("research_Btn"); textKey: "tx_ui_researchFund" }
                }
            }
        }
    }
}
