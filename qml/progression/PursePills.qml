import QtQuick.Layouts
import Qianfan
import "../controls"

// The talent points and diamonds in a page's header.
RowLayout {
    id: purse

    required property NodeRef node

    spacing: Theme.gap

    Pill { emoji: "🧬"; text: purse.node.child("txPoint").text }
    Pill { emoji: "💎"; text: purse.node.child("txDiamond").text }
}
