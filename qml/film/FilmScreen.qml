import QtQuick
import "../controls"

GamePage {
    id: page

    readonly property bool released: child("FinishFilmUI").visible

    titleKey: released ? "tx_ui_filmReleased" : "tx_ui_filmCrew"
    confirmNode: child("StartFilming")
    tools: Pill { emoji: "💵"; text: page.child("txCash").text }

    FilmPreparation { node: page.child("preparation") }
    FilmResult { node: page.child("FinishFilmUI") }
}
