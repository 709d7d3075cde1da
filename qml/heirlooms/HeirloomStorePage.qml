pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import "../controls"

View {
    id: page

    RowList {
        anchors.fill: parent
        node: page.child("offers")
        delegate: Card {
            id: offer

            required node

            width: ListView.view.width
            spacing: 6

            RowLayout {
                spacing: 12

                IconTile { node: offer.node.child("imgIcon"); size: 56 }
                Heading { node: offer.node.child("txName"); size: Theme.large; Layout.fillWidth: true }
                GoldButton { node: offer.node.child("btnTalent"); emoji: "🧬"; compact: true }
            }
            Paragraph { node: offer.node.child("txIntroduction"); size: 14; horizontalAlignment: Text.AlignLeft }
        }
    }
}
