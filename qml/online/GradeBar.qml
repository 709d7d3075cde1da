import QtQuick.Layouts
import "../controls"

// The points within a grade, on a dark ground.
Group {
    id: bar

    required node

    Layout.leftMargin: 56
    Layout.rightMargin: 56

    ProgressBar { node: bar.node.child("slider"); implicitHeight: 12; color: Theme.night; border.color: Theme.quietLightInk; fill: Theme.gold }
    Paragraph { node: bar.node.child("txPoints"); bold: true; ink: Theme.lightInk }
}
