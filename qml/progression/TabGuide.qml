import QtQuick
import Qianfan
import "../controls"

View {
    id: guide

    // For each guide, where its tab lies on the talent panel and where the button of its second step does.
    readonly property var places: ({
        FamilyInfluenceGuid: [Qt.rect(101, 76, 79, 36), Qt.rect(32, 156, 108, 88)],
        HeirloomGuid: [Qt.rect(270, 76, 79, 36), Qt.rect(16, 736, 418, 48)]
    })
    readonly property NodeRef words: child("txMainWord")

    confirmNode: child(child("objTalk").visible ? "objTalk" : child("btnStep_RD").visible ? "btnStep_RD" : "btnStep_LU")
    dismissNode: confirmNode

    Spotlight { node: guide.child("btnStep_RD"); place: guide.places[guide.node.name][0]; textNode: guide.words }
    Spotlight { node: guide.child("btnStep_LU"); place: guide.places[guide.node.name][1]; textNode: guide.words }
    Pressable {
        anchors.fill: parent
        node: guide.child("objTalk")

        Bubble { anchors.centerIn: parent; textNode: guide.words }
    }
}
