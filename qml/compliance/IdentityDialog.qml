import QtQuick
import QtQuick.Layouts
import "../controls"

GameDialog {
    id: dialog

    readonly property bool waiting: child("loading_obj").visible

    emoji: "🪪"
    titleKey: "tx_ui_antiTitle"
    closable: false
    confirmNode: child("ok_Button")
    firstFocus: nameField.editor
    buttons: PrimaryButton {
        node: dialog.confirmNode
        textKey: dialog.waiting ? "tx_ui_antiWaiting" : "tx_ui_antiSubmit"
        ink: dialog.waiting ? Theme.ink : "white"
    }

    Paragraph { textKey: "tx_ui_antiWhy"; size: 14; quiet: true }
    Card {
        node: dialog.child("standIn")
        color: Theme.tile

        Paragraph { textKey: "tx_ui_antiStandIn"; size: 14 }
        Paragraph { node: dialog.child("txSample"); bold: true }
        GoldButton { node: dialog.child("btnSample"); textKey: "tx_ui_antiUseSample"; compact: true; Layout.alignment: Qt.AlignHCenter }
    }
    InputField { id: nameField; node: dialog.child("name_InputField"); Keys.onTabPressed: numberField.editor.forceActiveFocus() }
    InputField { id: numberField; node: dialog.child("idCard_InputField") }
    RowLayout {
        spacing: 0
        Layout.alignment: Qt.AlignHCenter

        Pressable {
            id: box

            node: dialog.child("agreeToggle")

            Rectangle {
                anchors.centerIn: parent
                width: 24
                height: 24
                radius: 6
                color: box.node.selected ? Theme.accent : Theme.card
                border.color: Theme.accent
                border.width: 2

                Label { anchors.centerIn: parent; visible: box.node.selected; text: "✓"; bold: true; ink: "white" }
            }
        }
        LinkLine { node: dialog.child("xieyiLinkText") }
    }
}
