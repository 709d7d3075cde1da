import QtQuick
import QtQuick.Layouts
import Qianfan

// A node's rows, of which only those in view are made. A delegate says `required node` and `width: ListView.view.width`.
ListView {
    id: list

    required property NodeRef node
    // Shown while there are no rows.
    property string emptyKey

    visible: node.visible
    model: node.rows
    spacing: Theme.gap
    clip: true
    cacheBuffer: 0
    interactive: contentHeight > height + 1
    boundsBehavior: Flickable.StopAtBounds
    Layout.fillWidth: true
    Layout.fillHeight: true

    // Rows that arrive while the list is shown are scrolled into view. A list that is made anew and grows shows its
    // last row, where rows are added.
    QtObject {
        id: arrivals

        property int known: 0
        property int first: -1
        property int last: -1
    }
    Connections {
        target: list.model

        // A change removes rows before it adds any, so what arrived before a removal belongs to an earlier change.
        function onRowsRemoved(): void {
            arrivals.first = -1;
            arrivals.last = -1;
        }
        function onRowsInserted(parent: var, first: int, last: int): void {
            arrivals.first = arrivals.first < 0 ? first : Math.min(arrivals.first, first);
            arrivals.last = Math.max(arrivals.last, last);
        }
        function onCountChanged(): void {
            const count = list.model.count;
            if (list.visible && arrivals.known > 0 && count > arrivals.known && arrivals.last >= 0) {
                const anew = arrivals.first === 0 && arrivals.last === count - 1;
                list.positionViewAtIndex(arrivals.last, ListView.Contain);
                if (!anew && arrivals.first !== arrivals.last)
                    list.positionViewAtIndex(arrivals.first, ListView.Contain);
            }
            arrivals.known = count;
            arrivals.first = -1;
            arrivals.last = -1;
        }
    }
    Component.onCompleted: arrivals.known = model.count
    ScrollMark { list: list }
    Paragraph {
        parent: list
        visible: list.count === 0
        y: 32
        width: list.width
        textKey: list.emptyKey
        size: 14
        quiet: true
        opacity: 0.7
    }
}
