import "../controls"

BusinessCard {
    id: card

    sprite: node.child("icon").sprite
    grey: node.child("icon").grey
    marks: [
        Tag { node: card.node.child("otherTip_Text"); color: Theme.gold; ink: Theme.ink },
        Tag { node: card.node.child("close_state_Obj"); textKey: "tx_code_stopForever"; color: Theme.rise; ink: "white" }
    ]

    CardCaption { node: card.node.child("reservesTip_Text") }
    CardCaption { node: card.node.child("reserves_Text"); bold: true; ink: Theme.lightInk; rightPadding: 6 }
    CardCaption { node: card.node.child("riskTip_Text") }
    CardCaption { node: card.node.child("risk_Text"); bold: true; ink: Theme.lightInk }
}
