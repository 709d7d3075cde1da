import QtQuick
import QtQuick.Layouts
import "../controls"

Card {
    id: row

    required node
    readonly property string place: node.child("No").text
    readonly property string medal: ({ "1.": "🥇", "2.": "🥈", "3.": "🥉" })[place] ?? ""

    width: ListView.view.width
    padding: 10

    RowLayout {
        spacing: Theme.gap

        Item {
            implicitWidth: 40
            implicitHeight: 40

            Emoji { anchors.centerIn: parent; text: row.medal; size: 26 }
            Label { anchors.centerIn: parent; visible: row.medal === ""; text: row.place; bold: true; quiet: true }
        }
        ColumnLayout {
            spacing: 0

            Label { node: row.node.child("name"); bold: true; Layout.preferredWidth: 150 }
            Label { visible: text !== ""; node: row.node.child("province"); size: 12; quiet: true; Layout.preferredWidth: 150 }
        }
        Amount { node: row.node.child("money"); size: 17; horizontalAlignment: Text.AlignRight }
    }
}
