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
