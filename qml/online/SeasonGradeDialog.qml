import QtQuick
import "../controls"

GameDialog {
    id: dialog

    iconNode: child("imgSeasonLogo")
    emoji: iconNode.sprite === "" ? "⛵" : ""
    title: child("txTitle").text
    confirmNode: child(child("btnOk").visible ? "btnOk" : "btnInherit")
    buttons: [
        Item { implicitHeight: 48; visible: dialog.child("ani").clip !== "" },
        GoldButton { node: dialog.child("btnInherit"); textKey: "tx_ui_rankedInherit" },
        PrimaryButton { node: dialog.child("btnOk"); textKey: "tx_ui_claim" }
    ]

    Paragraph { node: dialog.child("txPreWord") }
    GradeBadge {
        id: badge

        node: dialog.child("grade")

        SequentialAnimation {
            running: dialog.child("ani").clip !== ""
            alwaysRunToEnd: true

            NumberAnimation { target: badge; property: "scale"; to: 0; duration: 600; easing.type: Easing.InBack }
            NumberAnimation { target: badge; property: "scale"; to: 1; duration: 300; easing.type: Easing.OutBack }
        }
    }
}
