pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import "../controls"

View {
    id: page

    EmptyNest { node: page.child("objNoChild"); emoji: "🧸"; textKey: "tx_ui_childNone" }
    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        RowList {
            node: page.child("tfChildContent")
            onCountChanged: positionViewAtBeginning()
            delegate: ChildCard {}
        }
        PillButton {
            node: page.child("btnChildExplain")
            emoji: "📖"
            textKey: "tx_ui_childExplain"
            color: Theme.dusk
            implicitHeight: 28
            Layout.alignment: Qt.AlignRight
        }
    }
}
