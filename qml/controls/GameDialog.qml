pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan

// A card over the dimmed screen: a round icon, a title, a column that scrolls if it must, and a row of buttons.
View {
    id: dialog

    property string titleKey
    property string title: Lang.text(titleKey)
    // The icon: a fixed emoji, or a node's picture.
    property string emoji
    property NodeRef iconNode
    // Its node is a Popup. The close button is a cross, or, given a caption, the first of the buttons.
    property bool closable: true
    property string cancelKey
    // The caption's button comes last in the row, where the others have the confirming one.
    property bool cancelLast: false
    property int cardWidth: 380
    property alias spacing: body.spacing
    property alias buttons: buttonRow.data
    // Whatever is drawn over the card, in the screen's coordinates.
    property alias overlay: front.data
    default property alias content: body.content

    readonly property bool hasIcon: emoji !== "" || !!iconNode

    // For a dialog whose content is replaced while it stays open: the new content is read from its top.
    function showStart(): void {
        body.showStart();
    }

    dismissNode: closable ? child("close_Btn") : null

    Rectangle {
        anchors.fill: parent
        color: Theme.shade

        Blocker {}
    }
    Rectangle {
        id: card

        anchors.centerIn: parent
        anchors.verticalCenterOffset: dialog.hasIcon ? 12 : 0
        width: dialog.cardWidth
        height: Math.min(column.implicitHeight + column.anchors.topMargin + 24, Theme.screenHeight - 112)
        radius: 16
        color: Theme.card
        border.color: Theme.edge

        NumberAnimation on scale {
            running: dialog.visible
            from: 0.92
            to: 1
            duration: Theme.quick
            easing.type: Easing.OutCubic
        }

        IconTile {
            visible: dialog.hasIcon
            anchors.horizontalCenter: parent.horizontalCenter
            y: -size / 2
            size: 76
            // Art brings a square ground of its own.
            radius: sprite !== "" && !Pictures.isIcon(sprite) ? size / 4 : size / 2
            border.color: Theme.card
            border.width: 4
            node: dialog.iconNode
            emoji: dialog.emoji
        }
        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: 24
            anchors.topMargin: dialog.hasIcon ? 48 : 24
            spacing: 12

            Label {
                visible: text !== ""
                text: dialog.title
                size: Theme.heading
                bold: true
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            ScrollArea { id: body; gutter: 12 }
            RowLayout {
                id: buttonRow

                visible: children.length > 1 || dialog.cancelKey !== ""
                layoutDirection: dialog.cancelLast ? Qt.RightToLeft : Qt.LeftToRight
                spacing: Theme.margin
                Layout.topMargin: 4

                Repeater {
                    model: dialog.cancelKey !== "" ? 1 : 0
                    delegate: QuietButton { node: dialog.dismissNode; textKey: dialog.cancelKey }
                }
            }
        }
        Repeater {
            model: dialog.closable && dialog.cancelKey === "" ? 1 : 0
            delegate: GlyphButton { x: card.width - width - 2; y: 2; node: dialog.dismissNode; glyph: "×" }
        }
    }
    Item {
        id: front

        anchors.fill: parent
    }
}
