pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

GameDialog {
    id: dialog

    // There is new light to fix.
    readonly property bool ready: node.selected

    component Light: Card {
        id: side

        property string textKey
        property NodeRef light
        property NodeRef addition
        property color ink: Theme.ink

        spacing: 0
        color: Theme.paper
        Layout.preferredWidth: 1

        Paragraph { textKey: side.textKey; size: Theme.small; quiet: true }
        Amount { node: side.light; size: 26; ink: side.ink; horizontalAlignment: Text.AlignHCenter }
        Amount { node: side.addition; size: 14; bold: false; horizontalAlignment: Text.AlignHCenter }
    }

    emoji: "🌟"
    titleKey: "tx_ui_idleEntrust"
    buttons: [
        AdButton {
            node: dialog.child("btnAD")
            textKey: "tx_ui_idleEntrustKeep"
            face: dialog.ready ? Theme.dusk : Theme.edge
            ink: dialog.ready ? "white" : Theme.quietInk
        },
        DiamondButton {
            node: dialog.child("btnDiamond")
            textKey: "tx_ui_idleEntrustKeep"
            face: dialog.ready ? Theme.gold : Theme.edge
            ink: dialog.ready ? Theme.ink : Theme.quietInk
        }
    ]

    RowLayout {
        Light {
            textKey: "tx_ui_idleLightNow"
            light: dialog.child("txFormerLight")
            addition: dialog.child("txFormerAddition")
        }
        Label { text: "→"; size: Theme.heading; quiet: true }
        Light {
            textKey: "tx_ui_idleLightAfter"
            light: dialog.child("txLastLight")
            addition: dialog.child("txLastAddition")
            ink: dialog.ready ? Theme.accent : Theme.ink
        }
    }
    Paragraph { textKey: "tx_ui_idleEntrustNote"; size: 14; quiet: true }
    Paragraph { visible: text !== ""; node: dialog.child("txManagerRequire"); size: 14 }
    PrimaryButton {
        node: dialog.child("btnDefault")
        textKey: "tx_ui_idleEntrustRestart"
        face: dialog.ready ? Theme.accent : Theme.edge
        ink: dialog.ready ? "white" : Theme.quietInk
        Layout.topMargin: Theme.gap
    }
}
