pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import "../controls"

View {
    id: page

    ColumnLayout {
        anchors.fill: parent

        Paragraph { visible: list.count > 0; textKey: "tx_ui_talentSummaryIntro"; size: 14; quiet: true }
        RowList {
            id: list

            node: page.child("learnt")
            emptyKey: "tx_ui_talentSummaryEmpty"
            delegate: Card {
                id: talent

                required node

                width: ListView.view.width

                RowLayout {
                    spacing: 12

                    IconTile { node: talent.node.child("imgIcon") }
                    ColumnLayout {
                        spacing: 2

                        RowLayout {
                            Label { node: talent.node.child("txName"); bold: true; Layout.fillWidth: true }
                            Tag { node: talent.node.child("txLevel") }
                        }
                        Paragraph {
                            node: talent.node.child("txEffect")
                            size: 14
                            quiet: true
                            horizontalAlignment: Text.AlignLeft
                        }
                    }
                }
            }
        }
    }
}
