pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

GameDialog {
    id: dialog

    readonly property bool vacant: child("tips").visible

    emoji: "📣"
    cancelKey: vacant ? "tx_ui_cancel" : "tx_ui_filmKeepDirector"
    confirmNode: vacant ? child("randombtn") : dismissNode
    buttons: GoldButton {
        node: dialog.child("randombtn")
        textKey: dialog.vacant ? "tx_ui_filmFindDirector" : "tx_ui_filmRecast"
    }

    Heading { node: dialog.child("tx_Director"); horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
    // Seldom taller for one director than for the next, so that the buttons stay under the finger.
    Item {
        implicitHeight: dialog.vacant ? advice.implicitHeight : Math.max(4 * 28, skills.height)
        Layout.fillWidth: true

        Paragraph { id: advice; visible: dialog.vacant; width: parent.width; textKey: "tx_ui_filmDirectorAdvice" }
        Grid {
            id: skills

            width: parent.width
            columns: 2
            columnSpacing: Theme.margin

            Repeater {
                model: dialog.child("skillRows").rows
                delegate: RowLayout {
                    id: skill

                    required property NodeRef node

                    width: (skills.width - skills.columnSpacing) / 2
                    height: 28

                    Label { node: skill.node.child("tx_Director_ValuesName"); size: 15 }
                    ProgressBar { node: skill.node.child("bar") }
                    Label { node: skill.node.child("tx_Director_Values"); size: 15; bold: true }
                }
            }
        }
    }
    StatRow { node: dialog.child("tx_randomCost"); textKey: "tx_ui_filmDrawCost" }
}
