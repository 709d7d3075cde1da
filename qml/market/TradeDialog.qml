import QtQuick
import Qianfan
import "../controls"

// What the dialogs for buying and selling goods share.
GameDialog {
    id: dialog

    property string actionKey

    iconNode: child("nameImage_UI")
    title: Lang.text(actionKey) + child("item_name").text
    cancelKey: "tx_ui_cancel"
    buttons: PrimaryButton {
        node: dialog.confirmNode
        textKey: dialog.actionKey

        Pointer { x: 100; y: 20; node: dialog.child("touch_obj") }
    }

    Group {
        node: dialog.child("offer")

        Paragraph { node: dialog.child("hint_UI"); size: 15; quiet: true }
        CountPicker { node: dialog.child("picker") }
        Amount { node: dialog.child("hintTotal_UI"); size: 17; horizontalAlignment: Text.AlignHCenter }
    }
}
