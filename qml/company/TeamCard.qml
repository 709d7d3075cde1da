import QtQuick
import Qianfan
import "../controls"

BusinessCard {
    id: card

    readonly property NodeRef title: node.child("champion_Obj")

    sprite: title.visible ? "company_champion" : "company_team"

    Label { node: card.node.child("leagueName_Text"); size: Theme.small; rightPadding: 8 }
    CardCaption { node: card.node.child("numTip_Text") }
    Label { node: card.node.child("num_Text"); size: Theme.small; bold: true }
    Label { node: card.node.child("champion_Text"); size: Theme.small; bold: true; ink: card.title.color }
}
