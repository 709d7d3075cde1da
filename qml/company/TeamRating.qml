import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

// One of a team's ratings, and its button.
Item {
    id: row

    required property NodeRef node
    property bool owned
    readonly property NodeRef button: node.child("btnUpgrade")
    readonly property NodeRef rating: node.child("txRating")
    readonly property NodeRef failure: node.child("upFail_obj")
    readonly property int failures: failure.plays

    height: owned ? 42 : 32
    onFailuresChanged: rise.restart()

    RowLayout {
        anchors.fill: parent
        spacing: 10

        Label { node: row.node.child("txName"); Layout.preferredWidth: 36 }
        ProgressBar { fraction: Math.min(1, Number(row.rating.text) / 10) }
        Label { node: row.rating; bold: true; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 24 }
        PrimaryButton {
            node: row.button
            textKey: "tx_ui_teamUpgrade"
            compact: true
            face: node.selected ? Theme.dusk : Theme.accent
        }
        Tag { visible: row.owned && !row.button.visible; textKey: "tx_ui_teamAtBest"; Layout.preferredWidth: 64 }
    }
    Tag {
        id: toast

        visible: row.failure.clip !== ""
        x: row.width / 2 - width / 2
        textKey: "tx_ui_teamUpgradeFailed"
        color: Theme.night
        ink: Theme.lightInk

        NumberAnimation { id: rise; target: toast; property: "y"; from: 20; to: 2; duration: 400; easing.type: Easing.OutCubic }
    }
}
