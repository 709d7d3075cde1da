import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

CardButton {
    id: film

    readonly property bool released: node.child("finishbg").visible
    readonly property bool named: node.child("filmingbg/filmName").visible

    padding: 8
    highlighted: !released

    IconTile { emoji: film.released ? "🎞️" : "🎥"; size: 44 }
    ColumnLayout {
        visible: !film.released
        spacing: 0

        Amount { node: film.node.child("filmingbg/filmName"); size: Theme.body }
        Label {
            node: film.node.child("filmingbg/tx_FilmName")
            size: film.named ? 14 : Theme.body
            bold: !film.named
            ink: film.named ? Theme.accent : Theme.ink
            Layout.fillWidth: true
        }
    }
    QuietButton { node: film.node.child("DestroyBtn"); textKey: "tx_ui_filmDisband"; compact: true }
    ColumnLayout {
        visible: film.released
        spacing: 0

        Amount { node: film.node.child("finishbg/tx_FilmName_Final"); size: Theme.body }
        Label {
            text: Lang.text("tx_ui_filmBoxOffice") + " " + film.node.child("finishbg/tx_boxoffice").text
            size: 14
            quiet: true
        }
    }
    Emoji { visible: film.released; text: "⭐"; size: 14 }
    Label { node: film.node.child("finishbg/tx_rating"); size: Theme.large; bold: true; ink: Theme.accent }
    Label { text: "›"; size: 22; quiet: true }
}
