import QtQuick
import Qianfan
import "../controls"

// The company's place in the bottom bar. It jumps in when it is revealed.
BarButton {
    id: button

    readonly property NodeRef reveal: node.child("BBC_Button_Animation")

    emoji: "🏢"
    textKey: "tx_ui_company"

    RedDot { node: button.node.child("objRedPoint_BBC"); x: button.width / 2 + 12; y: 6 }
    NumberAnimation on scale {
        running: button.reveal.clip !== ""
        alwaysRunToEnd: true
        from: 0.2
        to: 1
        duration: 1200
        easing.type: Easing.OutElastic
    }
}
