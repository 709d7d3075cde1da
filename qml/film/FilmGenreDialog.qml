pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

GameDialog {
    id: dialog

    titleKey: "tx_ui_filmChooseGenres"
    closable: false
    confirmNode: child("Ok_Btn")
    dismissNode: confirmNode
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_confirm" }

    GridLayout {
        columns: 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        Repeater {
            model: dialog.child("m_AllTogglesDic").rows
            delegate: CardButton {
                id: genre

                padding: 8
                Layout.preferredWidth: 1

                IconTile { node: genre.node.child("icon"); size: 40 }
                ColumnLayout {
                    spacing: 0

                    Amount {
                        node: genre.node.child("tx_type")
                        size: Theme.body
                        ink: genre.highlighted ? Theme.accent : Theme.ink
                    }
                    Label {
                        text: Lang.text("tx_ui_filmHeatRank", [genre.node.child("tx_rank").text])
                        size: 12
                        quiet: true
                    }
                }
                Label { visible: genre.highlighted; text: "✓"; bold: true; ink: Theme.accent }
            }
        }
    }
}
