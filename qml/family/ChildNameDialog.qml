pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

GameDialog {
    id: dialog

    emoji: "👶"
    closable: false
    confirmNode: child("btnOk")
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_childNamed" }

    Paragraph { node: dialog.child("txTitle"); size: 17; bold: true; Layout.bottomMargin: 4 }
    Repeater {
        model: dialog.child("tfContent").rows
        delegate: RowLayout {
            id: row

            required property NodeRef node

            spacing: 12

            Label { node: row.node.child("txSex"); quiet: true }
            InputField { node: row.node.child("input") }
        }
    }
}
