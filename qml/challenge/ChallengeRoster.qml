pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

GamePage {
    id: page

    titleKey: "tx_ui_challengeTitle"
    confirmNode: child("btnOpenChallenge")

    Paragraph { textKey: "tx_ui_challengeRosterTip"; size: 14; quiet: true }
    ScrollArea {
        GridLayout {
            columns: 2
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Repeater {
                model: page.child("tfContent").rows
                delegate: CardButton {
                    id: boss

                    Layout.preferredWidth: 1

                    ColumnLayout {
                        spacing: 2

                        IconTile { node: boss.node.child("img_btnBg"); size: 64; Layout.alignment: Qt.AlignHCenter }
                        Amount { node: boss.node.child("txName"); size: 17; horizontalAlignment: Text.AlignHCenter }
                        Paragraph {
                            source: Lang.text("tx_ui_challengeCompare", [boss.node.child("txSort").text])
                            size: Theme.small
                            quiet: true
                        }
                    }
                    DuelStamp {
                        parent: boss
                        visible: boss.node.look !== ""
                        x: boss.width - width - 10
                        y: 10
                        size: 40
                        won: boss.node.look === "won"
                    }
                }
            }
        }
    }
    QuietButton { node: page.child("testBtn") }
    PrimaryButton { node: page.confirmNode; size: 20; implicitHeight: 56 }
}
