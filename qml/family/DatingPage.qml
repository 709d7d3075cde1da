pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import "../controls"

View {
    id: page

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        RowLayout {
            Layout.preferredHeight: 34
            Layout.fillHeight: false

            Label { textKey: "tx_ui_datingTitle"; size: 18; bold: true; Layout.fillWidth: true }
            Label { textKey: "tx_ui_datingNote"; size: Theme.small; quiet: true }
        }
        RowList {
            node: page.child("tfPersonContent")
            emptyKey: "tx_ui_datingEmpty"
            onCountChanged: positionViewAtBeginning()
            delegate: CardButton {
                id: row

                required node

                width: ListView.view.width
                highlighted: node.look === "spouse"

                IconTile { node: row.node.child("imgHead"); size: 60 }
                ColumnLayout {
                    spacing: 6

                    RowLayout {
                        Label { node: row.node.child("txName"); size: 17; bold: true }
                        Tag { visible: row.node.look === "spouse"; textKey: "tx_ui_datingSpouse"; ink: Theme.rise }
                        Tag { visible: row.node.look === "ready"; textKey: "tx_ui_datingReady"; color: Theme.gold }
                    }
                    RowLayout {
                        spacing: Theme.gap

                        Label { textKey: "tx_ui_datingFeeling"; size: Theme.small; quiet: true }
                        ProgressBar { node: row.node.child("feeling") }
                        Label {
                            node: row.node.child("txFeeling")
                            bold: true
                            horizontalAlignment: Text.AlignRight
                            Layout.preferredWidth: 32
                        }
                    }
                }
            }
        }
    }
}
