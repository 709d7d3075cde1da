import QtQuick
import QtQuick.Layouts
import "../controls"

GameDialog {
    id: dialog

    readonly property string file: child("txFile").text

    titleKey: "tx_ui_shareTitle"
    confirmNode: child("btnOk")
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_ok" }

    Rectangle {
        implicitHeight: 400
        radius: Theme.radius
        color: Theme.tile
        Layout.fillWidth: true

        // Every share overwrites the file, so it is read anew each time the sheet opens.
        Image {
            anchors.fill: parent
            anchors.margins: 12
            source: dialog.visible ? "file://" + dialog.file.split("/").map(encodeURIComponent).join("/") : ""
            sourceSize.height: Math.ceil(height * Theme.zoom * Screen.devicePixelRatio)
            fillMode: Image.PreserveAspectFit
            cache: false
        }
    }
    Paragraph { textKey: "tx_ui_shareWhere"; size: 15 }
    Paragraph { node: dialog.child("txFile"); size: Theme.small; quiet: true; wrapMode: Text.WrapAnywhere }
}
