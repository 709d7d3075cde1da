import QtQuick
import QtQuick.Layouts

// A column that scrolls when it is taller than its place.
Flickable {
    id: area

    // How far it reaches into the margin on its right, where the scroll mark then runs.
    property int gutter: 0
    property alias spacing: column.spacing
    default property alias content: column.data

    function showStart() {
        contentY = 0;
    }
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
    Layout.rightMargin: -gutter
    onVisibleChanged: showStart()

    ScrollMark { list: area }
    ColumnLayout {
        id: column

        width: area.width - area.gutter
        spacing: Theme.gap
    }
}
