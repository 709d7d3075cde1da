import QtQuick.Layouts

// A figure that stands out. Give it a width, and 19 digits shrink into it.
Label {
    size: Theme.large
    bold: true
    Layout.fillWidth: true
}
