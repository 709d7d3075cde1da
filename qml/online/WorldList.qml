import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

// A list from the game server, or why there is none.
Item {
    id: list

    required property NodeRef node
    property string emptyKey: "tx_ui_topEmpty"
    readonly property bool failed: node.child("txGetDataFail").visible
    readonly property bool ready: !failed && !node.child("objLoading").visible

    visible: node.visible
    Layout.fillWidth: true
    Layout.fillHeight: true

    ColumnLayout {
        anchors.fill: parent
        visible: list.ready
        spacing: 12

        Card {
            color: Theme.tile

            StatRow { node: list.node.child("txSelfNo"); textKey: "tx_ui_topOwnPlace" }
        }
        RowList { node: list.node.child("tfWorldTop"); emptyKey: list.emptyKey; delegate: TopRow {} }
    }
    ColumnLayout {
        y: 160
        width: list.width
        visible: !list.ready
        spacing: Theme.margin

        Emoji { text: list.failed ? "📡" : "⏳"; size: 48; Layout.fillWidth: true }
        Paragraph { visible: !list.failed; textKey: "tx_ui_topLoading"; quiet: true }
        Paragraph { node: list.node.child("txGetDataFail"); quiet: true }
        PrimaryButton {
            node: list.node.child("btnReconnect")
            textKey: "tx_ui_topRetry"
            Layout.fillWidth: false
            Layout.preferredWidth: 160
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
