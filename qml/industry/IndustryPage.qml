pragma ComponentBehavior: Bound

import QtQuick
import "../controls"

View {
    id: page

    RowList {
        anchors.fill: parent
        anchors.topMargin: 4
        node: page.child("m_IndustryTypes")
        delegate: IndustryRow {}
    }
}
