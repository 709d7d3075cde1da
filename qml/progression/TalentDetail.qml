import Qianfan
import "../controls"

GameDialog {
    id: dialog

    readonly property bool forSale: child("objCost").visible

    iconNode: child("imgIcon")
    title: child("txSkillName").text
    closable: false
    confirmNode: child(forSale ? "objCost_Ok" : "btnOk")
    dismissNode: child(forSale ? "close_Btn" : "btnOk")
    buttons: [
        QuietButton { node: dialog.child("close_Btn"); textKey: "tx_ui_cancel" },
        GoldButton {
            node: dialog.child("objCost_Ok")
            text: Lang.text("tx_ui_talentLearn") + "  🧬 " + dialog.child("txSkillCost").text
        },
        PrimaryButton { node: dialog.child("btnOk"); textKey: "tx_ui_ok" }
    ]

    Paragraph { node: dialog.child("txSkillProperty"); size: 17; lineHeight: 1.2 }
    Paragraph { visible: dialog.node.look === "locked"; textKey: "tx_ui_talentLocked"; size: 14; quiet: true }
}
