import QtQuick
import QtQuick.Layouts
import "../controls"

View {
    id: page

    Card {
        width: page.width
        padding: 24
        spacing: 12

        IconTile { sprite: "store_remove_ads"; size: 88; Layout.alignment: Qt.AlignHCenter }
        Heading { textKey: "tx_ui_storeCardTab"; Layout.alignment: Qt.AlignHCenter }
        Paragraph { textKey: "tx_ui_storeCardOffer"; quiet: true }
        GoldButton { node: page.child("objRemoveAD"); text: page.child("price_Text").text }
        Tag { node: page.child("objRecover"); textKey: "tx_ui_storeCardOwned"; Layout.alignment: Qt.AlignHCenter }
    }
}
