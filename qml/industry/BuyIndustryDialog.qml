import Qianfan
import "../controls"

GameDialog {
    id: dialog

    readonly property bool founding: node.look === "found"
    readonly property string actionKey: founding ? "tx_ui_found" : "tx_ui_buy"

    iconNode: child("industryTypeImage_UI")
    title: Lang.text(actionKey) + child("industry_name").text
    cancelKey: "tx_ui_cancel"
    confirmNode: child("btnBuy")
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: dialog.actionKey }

    Group {
        node: dialog.child("offer")

        Paragraph { node: dialog.child("hint_UI"); size: 15; quiet: true }
        CountPicker { node: dialog.child("picker") }
        Paragraph { visible: dialog.founding; textKey: "tx_ui_foundingNote"; size: Theme.small; quiet: true }
        Paragraph { node: dialog.child("hintTime_UI"); bold: true }
    }
    Paragraph { visible: dialog.child("notEnough_UI").visible; textKey: "tx_code_NotEnoughMoney_tip"; ink: Theme.rise }
}
