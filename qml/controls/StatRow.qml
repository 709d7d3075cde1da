import QtQuick
import QtQuick.Layouts
import Qianfan

// A caption on the left and a node's text on the right.
RowLayout {
    id: row

    property NodeRef node
    property string textKey

    visible: node.visible
    spacing: Theme.gap

    Label { textKey: row.textKey; quiet: true; size: 14 }
    Amount { node: row.node; size: Theme.body; horizontalAlignment: Text.AlignRight }
}
