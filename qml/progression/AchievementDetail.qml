import QtQuick
import QtQuick.Layouts
import "../controls"

GameDialog {
    id: dialog

    iconNode: child("imgIcon")
    title: child("txName").text
    cancelKey: "tx_ui_ok"
    confirmNode: dismissNode

    Tag {
        textKey: dialog.iconNode.grey ? "tx_ui_achievementLocked" : "tx_ui_achievementsUnlocked"
        ink: dialog.iconNode.grey ? Theme.quietInk : Theme.accent
        Layout.alignment: Qt.AlignHCenter
    }
    Paragraph { node: dialog.child("txAchievementHint"); size: 17 }
}
