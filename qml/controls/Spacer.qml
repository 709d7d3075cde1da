import QtQuick
import QtQuick.Layouts

// Takes the spare width of a row.
Item {
    Layout.fillWidth: true
}
