import QtQuick
import QtQuick.Layouts

// A count field over a slider: the children "input_UI" and "slider_UI" of its node.
Group {
    id: picker

    Layout.alignment: Qt.AlignHCenter

    InputField {
        node: picker.node.child("input_UI")
        size: 24
        digitsOnly: true
        selectsOnEntry: true
        Layout.fillWidth: false
        Layout.preferredWidth: Math.min(300, Math.max(132, 15 * node.text.length + 32))
        Layout.alignment: Qt.AlignHCenter
    }
    Slider { node: picker.node.child("slider_UI") }
}
