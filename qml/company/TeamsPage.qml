pragma ComponentBehavior: Bound

import QtQuick
import "../controls"

View {
    id: page

    RowList {
        anchors.fill: parent
        node: page.child("m_BallTeamList")
        emptyKey: "tx_ui_teamNone"
        delegate: TeamCard {}
    }
}
