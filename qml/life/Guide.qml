pragma ComponentBehavior: Bound

import QtQuick
import Qianfan
import "../controls"

// Points at the market, at "next year" and at the warehouse in turn.
View {
    id: guide

    component Step: Item {
        id: step

        required property NodeRef node
        property string textKey

        visible: node.visible

        Pressable {
            width: words.width
            height: words.height
            node: step.node.child("guideTap")

            Bubble { id: words; textKey: step.textKey; width: 201 }
        }
    }

    Step {
        x: 233
        y: 224
        node: guide.child("guid_01")
        textKey: "tx_ui_guideBuy"

        Pointer { x: -70; y: 28 }
    }
    Step {
        x: 233
        y: 520
        node: guide.child("guid_02")
        textKey: "tx_ui_guideNextYear"

        Pointer { x: 60; y: 158 }
    }
    Step {
        x: 233
        y: 312
        node: guide.child("guid_03")
        textKey: "tx_ui_guideSell"

        Pointer { x: 145; y: -58 }
    }
}
