import QtQuick
import QtQuick.Layouts
import "../controls"

TradeDialog {
    id: dialog

    actionKey: "tx_ui_sell"
    confirmNode: child("btnSell")

    Paragraph { visible: dialog.child("cantSeal").visible; textKey: "tx_ui_noBuyer" }
    // While the offer to double the price may come, its room stays, so that the buttons below stand still as the
    // count changes.
    Group {
        id: doublePrice

        readonly property bool offered: dialog.child("btn_doublePrice").visible

        node: dialog.child("doublePriceRoom")

        // Until the count gains something, the room says what it is kept for.
        Item {
            Layout.fillWidth: true
            implicitHeight: offer.implicitHeight

            AdButton {
                id: offer

                anchors.fill: parent
                node: dialog.child("btn_doublePrice")
                textKey: "tx_ui_adDoublePrice"
                visible: true
                enabled: doublePrice.offered
                opacity: doublePrice.offered ? 1 : 0
            }
            Paragraph {
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                textKey: "tx_ui_adDoublePriceLater"
                size: Theme.small
                quiet: true
                visible: !doublePrice.offered
            }
        }
        Paragraph {
            node: dialog.child("txLeftADTime")
            size: Theme.small
            quiet: true
            visible: true
            opacity: doublePrice.offered ? 1 : 0
        }
    }
}
