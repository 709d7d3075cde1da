import Qianfan
import "../controls"

BusinessDeal {
    id: deal

    readonly property NodeRef upNode: child("upButton")

    emoji: upNode.visible ? "💪" : "🤝"
    confirmNode: upNode.visible ? upNode : buyNode.visible ? buyNode : saleNode
    buttons: PrimaryButton { node: deal.upNode; textKey: "tx_ui_teamUpgrade" }

    Switch { node: deal.child("needTipToggle"); textKey: "tx_ui_teamNoMoreAsking" }
}
