pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import "../controls"

// All about one heirloom, in the talent panel and in the bag.
Card {
    id: details

    required node

    RowLayout {
        spacing: 12

        IconTile { node: details.node.child("imgIcon"); size: 72; Layout.alignment: Qt.AlignTop }
        ColumnLayout {
            spacing: 2

            Heading { node: details.node.child("txName"); size: Theme.large; Layout.fillWidth: true }
            Row {
                Repeater {
                    model: details.node.child("stars").rows
                    delegate: Picture { required node; size: 22 }
                }
            }
            Paragraph {
                node: details.node.child("txIntroduction")
                size: Theme.small
                quiet: true
                horizontalAlignment: Text.AlignLeft
            }
        }
    }
    Paragraph { node: details.node.child("txSkill"); size: 15; horizontalAlignment: Text.AlignLeft }
    Card {
        node: details.node.child("txProperty")
        padding: 10
        color: Theme.paper

        Paragraph {
            node: details.node.child("txProperty")
            size: 14
            bold: true
            horizontalAlignment: Text.AlignLeft
        }
    }
}
