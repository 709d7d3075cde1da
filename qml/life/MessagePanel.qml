import QtQuick
import "../controls"

GameDialog {
    id: dialog

    readonly property var icons: ({
        info: "💬", good: "🎉", bad: "😥", market: "📰", company: "🏢", illness: "🏥", industry: "🏭",
        reputation: "⭐", partner: "💞", achievement: "🏅", income: "💰", closure: "📉", identity: "🏠",
        diamonds: "💎", points: "🧬", story: "⛵", rules: "📖", research: "🔬", challenge: "🥊", school: "🎓"
    })
    readonly property bool longText: node.look === "story" || node.look === "rules"

    emoji: icons[node.look]
    closable: false
    confirmNode: child("btnOk")
    dismissNode: confirmNode
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_ok" }

    Paragraph {
        node: dialog.child("txContent")
        size: dialog.longText ? 15 : 17
        horizontalAlignment: dialog.longText ? Text.AlignLeft : Text.AlignHCenter
        // The next message of a queue may come in the same panel.
        onTextChanged: dialog.showStart()
    }
}
