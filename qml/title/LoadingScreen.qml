import QtQuick
import QtQuick.Layouts
import "../controls"

View {
    id: screen

    NightSky {
        anchors.fill: parent

        Blocker {}
    }
    ColumnLayout {
        anchors.centerIn: parent
        width: 300
        spacing: Theme.margin

        Picture { sprite: "app_icon"; size: 112; Layout.alignment: Qt.AlignHCenter }
        Heading {
            node: screen.child("game_title/text")
            size: 44
            ink: Theme.paper
            font.letterSpacing: 4
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 48
        }
        ProgressBar { node: screen.child("m_slider"); color: Theme.glass; fill: Theme.gold }
        Paragraph { node: screen.child("m_slider_Text"); ink: Theme.gold; bold: true }
        Paragraph { node: screen.child("loading_tip/text"); ink: Theme.quietLightInk; size: 14 }
    }
}
