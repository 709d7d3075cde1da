import QtQuick
import QtQuick.Layouts

// A column that scrolls when it is taller than its place.
Flickable {
    id: area

    property alias spacing: column.spacing
    default property alias content: column.data

    function showEnd() {
        contentY = Math.max(0, contentHeight - height);
    }

    implicitHeight: column.implicitHeight
    contentHeight: column.implicitHeight
    clip: true
    interactive: contentHeight > height + 1
    boundsBehavior: Flickable.StopAtBounds
    Layout.fillWidth: true
    Layout.fillHeight: true
    onVisibleChanged: contentY = 0

    ScrollMark { list: area }
    ColumnLayout {
        id: column

        width: area.width
        spacing: Theme.gap
    }
}
