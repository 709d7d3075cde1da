import QtQuick.Layouts
import Qianfan

// A column that is shown while its node is.
ColumnLayout {
    property NodeRef node

    visible: !node || node.visible
    spacing: Theme.gap
}
