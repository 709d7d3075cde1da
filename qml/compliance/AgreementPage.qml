import QtQuick
import QtQuick.Layouts
import "../controls"

GamePage {
    id: page

    title: child("title").text
    onTitleChanged: sheet.contentY = 0

    // Unlike a ScrollArea, it keeps its place while it is closed.
    Flickable {
        id: sheet

        contentHeight: words.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollMark { list: sheet }
        Paragraph {
            id: words

            width: sheet.width - Theme.gap
            node: page.child("content")
            size: 15
            lineHeight: 1.2
            horizontalAlignment: Text.AlignLeft
        }
    }
    PrimaryButton { node: page.child("btnAccept"); textKey: "tx_ui_antiAccept" }
}
