pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

Group {
    id: form

    readonly property NodeRef director: node.child("director")

    spacing: 12

    component Caption: Label {
        size: 14
        quiet: true
        Layout.preferredWidth: 40
    }
    // A choice stays readable after shooting has locked it.
    component Choice: CardButton {
        opacity: 1
        implicitHeight: 56
    }
    component Arrow: Label {
        text: "›"
        size: 22
        quiet: true
    }

    Card {
        padding: 10

        RowLayout {
            spacing: 10
            Layout.preferredHeight: 28

            Caption { textKey: "tx_ui_filmInvestment" }
            Amount { node: form.node.child("tx_InvestNum"); size: Theme.body }
        }
    }
    Choice {
        id: genres

        node: form.node.child("addTypesOfBtn")

        Caption { textKey: "tx_ui_filmGenres" }
        Label { visible: form.node.child("addTypesOfBtnTip").visible; textKey: "tx_ui_filmChooseGenres"; quiet: true }
        FilmGenreChips { node: form.node.child("selectType") }
        Spacer {}
        Arrow { visible: genres.node.interactable }
    }
    Card {
        padding: 10

        RowLayout {
            spacing: 10

            Caption { textKey: "tx_ui_filmName" }
            InputField { node: form.node.child("s_FilmName"); size: Theme.body; implicitHeight: 44 }
            QuietButton { node: form.node.child("randomFilmNameBtn"); textKey: "tx_ui_filmRandomName"; compact: true }
        }
    }
    Choice {
        id: directing

        node: form.director.child("randomDirectorBtn")

        Caption { textKey: "tx_ui_filmDirector" }
        IconTile { sprite: "film_director"; size: 36 }
        Amount {
            node: form.director.child("tx_Name")
            size: Theme.body
            // The hint to find one is drawn quiet; Chinese has no slanted face.
            bold: form.director.look !== "vacant"
            quiet: form.director.look === "vacant"
        }
        Arrow { visible: directing.node.interactable }
    }
    Card {
        padding: 10
        spacing: 14

        Repeater {
            model: form.node.child("Allactor").rows
            delegate: RowLayout {
                id: role

                required property NodeRef node
                required property int index
                readonly property NodeRef actor: node.child("tx_Name")

                spacing: 10

                Caption { textKey: role.index === 0 ? "tx_ui_filmActors" : "" }
                IconTile { sprite: "film_actor"; size: 36; grey: role.actor.text === "" }
                Amount { visible: text !== ""; node: role.actor; size: Theme.body }
                Label {
                    visible: role.actor.text === ""
                    textKey: role.actor.visible ? "tx_ui_filmUncast" : "tx_ui_filmNoRole"
                    opacity: role.actor.visible ? 1 : 0.5
                    quiet: true
                    Layout.fillWidth: true
                }
                GoldButton {
                    node: role.node.child("randomActorNameBtn")
                    textKey: role.actor.text === "" ? "tx_ui_filmCast" : "tx_ui_filmRecast"
                    compact: true
                }
                QuietButton { node: role.node.child("AddActorNameBtn"); textKey: "tx_ui_filmAddRole"; compact: true }
            }
        }
    }
    Paragraph { textKey: "tx_ui_filmAdvice"; size: Theme.small; quiet: true }
    Item { Layout.fillHeight: true }
    PrimaryButton { node: form.node.child("StartFilming"); size: 22; implicitHeight: 60 }
}
