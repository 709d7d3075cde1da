import QtQuick
import QtQuick.Layouts
import "../controls"

GameDialog {
    id: dialog

    iconNode: child("imgSeasonLogo")
    emoji: iconNode.sprite === "" ? "⛵" : ""
    title: child("txTitle").text
    closable: false
    confirmNode: child("btnOk")
    dismissNode: confirmNode
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_ok" }

    Paragraph { node: dialog.child("txPreWord"); quiet: true }
    IconTile { node: dialog.child("imgReward"); size: 104; Layout.alignment: Qt.AlignHCenter }
    Paragraph { visible: text !== ""; node: dialog.child("txRewardName"); size: Theme.large; bold: true; ink: Theme.accent }
    Paragraph { node: dialog.child("txContent") }
}
