import QtQuick
import QtQuick.Layouts
import "../controls"

GameDialog {
    id: dialog

    emoji: "🍼"
    titleKey: "tx_ui_childGuideTitle"
    closable: false
    confirmNode: child("btnOk")
    dismissNode: confirmNode
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_ok" }

    Paragraph { textKey: "tx_ui_childGuide" }
    Item {
        implicitHeight: 56
        Layout.fillWidth: true

        ProgressBar {
            id: bar

            x: 40
            y: 12
            width: parent.width - 80

            NumberAnimation on fraction {
                running: dialog.child("aniGuid").clip !== ""
                loops: 3
                from: 0
                to: 0.7
                duration: 1200
                easing.type: Easing.InOutSine
            }
        }
        Emoji { x: bar.x + bar.width * bar.fraction - width / 2; y: 12; text: "👆"; size: 34 }
    }
}
