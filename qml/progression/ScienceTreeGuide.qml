import QtQuick
import "../controls"

// Points at the head of the first chain.
View {
    id: guide

    confirmNode: child("btnGuid")
    dismissNode: confirmNode

    Spotlight { buttonNode: guide.confirmNode; targetName: "scienceLeaf"; textKey: "tx_ui_talentGuideLeaf" }
}
