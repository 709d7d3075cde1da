pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

GamePage {
    id: page

    titleKey: "tx_ui_idleUpgrades"
    tools: Pill { emoji: "🪙"; text: page.child("txAsset").text }

    Paragraph { textKey: "tx_ui_idleUpgradesNote"; size: Theme.small; quiet: true }
    RowList {
        node: page.child("listSoloItems")
        emptyKey: "tx_ui_idleUpgradesEmpty"
        delegate: Card {
            id: offer

            required node

            width: ListView.view.width
            padding: 10

            RowLayout {
                spacing: 10

                IconTile { node: offer.node.child("imgIcon") }
                Amount { node: offer.node.child("txAddition"); size: Theme.body }
                IdleBuyButton {
                    node: offer.node.child("btnUpgrade")
                    caption: Lang.text("tx_ui_idleUpgrade")
                    implicitWidth: 108
                    implicitHeight: 52
                }
            }
        }
    }
}
