import QtQuick
import QtQuick.Layouts
import "../controls"

View {
    id: page

    ScrollArea {
        anchors.fill: parent

        HeirloomDetails { node: page.child("objIntroduction") }
        Paragraph {
            visible: page.child("objNoTreasureWord").visible
            textKey: "tx_ui_heirloomNoneCarried"
            size: 14
            quiet: true
            Layout.topMargin: 32
        }
    }
}
