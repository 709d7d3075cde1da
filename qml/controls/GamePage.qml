import QtQuick
import QtQuick.Layouts
import Qianfan

// A whole screen: a night header with a way back and a title, over a column on paper. Its node is a Page.
View {
    id: page

    property string titleKey
    property string title: Lang.text(titleKey)
    // Pills and small buttons at the right of the header.
    property alias tools: toolRow.data
    // Whatever is drawn over the page, in the screen's coordinates.
    property alias overlay: front.data
    property alias spacing: column.spacing
    default property alias content: column.data

    dismissNode: child("close_Btn")

    Rectangle {
        anchors.fill: parent
        color: Theme.paper

        Blocker {}
    }
    NightSky {
        id: header

        width: page.width
        height: 64

        RowLayout {
            id: toolRow

            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: Theme.margin
            spacing: Theme.gap

            GlyphButton { node: page.dismissNode; glyph: "←"; ink: Theme.lightInk }
            Heading { text: page.title; ink: Theme.lightInk; Layout.fillWidth: true }
        }
    }
    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: header.height + 12
        spacing: 12
    }
    Item {
        id: front

        anchors.fill: parent
    }
}
