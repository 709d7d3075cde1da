pragma ComponentBehavior: Bound

import QtQuick
import Qianfan
import "../controls"

// A node's rows as a grid that scrolls. A delegate is `tileWidth` wide.
ScrollArea {
    id: area

    required property NodeRef node
    property alias columns: grid.columns
    property alias delegate: tiles.delegate
    readonly property real tileWidth: (width - (columns - 1) * grid.spacing) / columns

    Grid {
        id: grid

        spacing: Theme.gap

        Repeater { id: tiles; model: area.node.rows }
    }
}
