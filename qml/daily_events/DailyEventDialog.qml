pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

// A dilemma has no default answer, so the keys work only on its outcome.
GameDialog {
    id: dialog

    readonly property bool choosing: child("objChooseTable").visible

    component Answer: CardButton {
        id: answer

        padding: 12
        highlighted: true

        ColumnLayout {
            spacing: 2

            Paragraph { node: answer.node.child("txWords"); size: 17; bold: true }
            Label {
                node: answer.node.child("txProperty")
                size: 14
                quiet: true
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
        }
    }

    emoji: choosing ? "💭" : "📜"
    title: choosing ? Lang.text("tx_ui_eventTitle") : child("txResultTitle").text
    closable: false
    confirmNode: child("btnOk")
    dismissNode: confirmNode

    Group {
        node: dialog.child("objChooseTable")
        spacing: 10

        Paragraph {
            node: dialog.child("txEventContent")
            size: 17
            lineHeight: 1.2
            horizontalAlignment: Text.AlignLeft
            Layout.bottomMargin: 6
        }
        Answer { node: dialog.child("btnYes") }
        Answer { node: dialog.child("btnNo") }
    }
    Group {
        node: dialog.child("objResultTable")
        spacing: 12

        Paragraph { node: dialog.child("txResultContent"); size: 17; lineHeight: 1.2; horizontalAlignment: Text.AlignLeft }
        Card {
            node: dialog.child("txResultContent_property")
            color: Theme.paper

            Paragraph { node: dialog.child("txResultContent_property"); bold: true; lineHeight: 1.2 }
        }
        Paragraph { node: dialog.child("txResultRate"); size: Theme.small; quiet: true }
        PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_ok" }
    }
}
