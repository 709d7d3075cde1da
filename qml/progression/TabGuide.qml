import QtQuick
import Qianfan
import "../controls"

View {
    id: guide

    // For each guide, its tab on the talent panel and the button of its second step.
    readonly property var targets: ({
        FamilyInfluenceGuid: ["tabInfluence", "influenceTile"],
        HeirloomGuid: ["tabHeirloom", "objAddTreasure"]
    })[node.name]
    readonly property NodeRef words: child("txMainWord")

    confirmNode: child(child("objTalk").visible ? "objTalk" : child("btnStep_RD").visible ? "btnStep_RD" : "btnStep_LU")
    dismissNode: confirmNode

    Spotlight { buttonNode: guide.child("btnStep_RD"); targetName: guide.targets[0]; textNode: guide.words }
    Spotlight { buttonNode: guide.child("btnStep_LU"); targetName: guide.targets[1]; textNode: guide.words }
    Pressable {
        anchors.fill: parent
        node: guide.child("objTalk")

        Bubble { anchors.centerIn: parent; textNode: guide.words }
    }
}
