import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

CardButton {
    id: row

    readonly property bool released: node.child("finishbg").visible
    readonly property bool named: node.child("filmingbg/filmName").visible

    required node
    width: ListView.view.width
    padding: 8
    highlighted: !released

    IconTile { emoji: row.released ? "🎞️" : "🎥"; size: 44 }
    ColumnLayout {
        visible: !row.released
        spacing: 0

        Amount { node: row.node.child("filmingbg/filmName"); size: Theme.body }
        Label {
            node: row.node.child("filmingbg/tx_FilmName")
            size: row.named ? 14 : Theme.body
            bold: !row.named
            ink: row.named ? Theme.accent : Theme.ink
            Layout.fillWidth: true
        }
    }
    QuietButton { node: row.node.child("DestroyBtn"); textKey: "tx_ui_filmDisband"; compact: true }
    ColumnLayout {
        visible: row.released
        spacing: 0

        Amount { node: row.node.child("finishbg/tx_FilmName_Final"); size: Theme.body }
        Label {
            text: Lang.text("tx_ui_filmBoxOffice") + " " + row.node.child("finishbg/tx_boxoffice").text
            size: 14
            quiet: true
        }
    }
    Emoji { visible: row.released; text: "⭐"; size: 14 }
    Label { node: row.node.child("finishbg/tx_rating"); size: Theme.large; bold: true; ink: Theme.accent }
    Label { text: "›"; size: 22; quiet: true }
}
