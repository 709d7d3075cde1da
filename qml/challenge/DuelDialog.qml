import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

GameDialog {
    id: dialog

    component Contender: Group {
        id: contender

        property alias fill: bar.fill

        spacing: 4

        RowLayout {
            Label { node: contender.node.child("txName"); bold: true }
            Amount { node: contender.node.child("txValue"); ink: bar.fill; horizontalAlignment: Text.AlignRight }
        }
        ProgressBar { id: bar; node: contender.node.child("imgProgress"); implicitHeight: 16 }
    }

    iconNode: child("imgBoss")
    closable: false
    confirmNode: child("btnClose")
    dismissNode: confirmNode
    overlay: Pressable { anchors.fill: parent; node: dialog.child("btnMask") }

    Card {
        color: Theme.paper
        spacing: 2

        Label { node: dialog.child("titleBossName"); bold: true }
        Paragraph { node: dialog.child("titleWord"); size: 15; quiet: true; horizontalAlignment: Text.AlignLeft }
    }
    Heading {
        text: Lang.text("tx_ui_challengeCompare", [dialog.child("sort").text])
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.gap
    }
    Contender { node: dialog.child("bossBar"); fill: Theme.dusk }
    Contender { node: dialog.child("playerBar"); fill: Theme.accent }
    // The room for the verdict and the button is kept, so that the card stands still.
    Item {
        implicitHeight: 164
        Layout.fillWidth: true

        DuelStamp {
            id: verdict

            visible: won || dialog.child("objLose").visible
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            size: 84
            won: dialog.child("objWin").visible

            NumberAnimation on scale { running: verdict.visible; from: 1.4; to: 1; easing.type: Easing.OutBack }
        }
        Heading { visible: !verdict.visible; anchors.centerIn: parent; text: "VS"; size: 48; ink: Theme.edge }
        PrimaryButton { anchors.bottom: parent.bottom; width: parent.width; node: dialog.confirmNode; textKey: "tx_ui_ok" }
    }
}
