import QtQuick
import "../controls"

// Points at the head of the first chain.
View {
    id: guide

    confirmNode: child("btnGuid")
    dismissNode: confirmNode

    Spotlight { node: guide.confirmNode; place: Qt.rect(24, 231, 91, 109); textKey: "tx_ui_talentGuideLeaf" }
}
