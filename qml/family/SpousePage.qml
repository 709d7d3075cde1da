import QtQuick
import QtQuick.Layouts
import "../controls"

View {
    id: page

    EmptyNest { node: page.child("txNoOne"); emoji: "💌"; textKey: "tx_ui_spouseNone" }
    Group {
        anchors.fill: parent
        node: page.child("objFere")

        ScrollArea {
            Card {
                RowLayout {
                    spacing: 14

                    IconTile { node: page.child("imgTouxiang"); size: 112 }
                    ColumnLayout {
                        spacing: 4

                        Heading { node: page.child("txFereName"); Layout.fillWidth: true }
                        Paragraph {
                            node: page.child("txFereWords")
                            size: 15
                            quiet: true
                            horizontalAlignment: Text.AlignLeft
                        }
                    }
                }
            }
            Card {
                Tag { textKey: "tx_ui_spousePerk"; ink: Theme.rise }
                Paragraph { node: page.child("txFereProperty"); size: 15; horizontalAlignment: Text.AlignLeft }
            }
        }
        RowLayout {
            spacing: Theme.gap

            QuietButton {
                node: page.child("objDivorce")
                textKey: "tx_ui_spouseDivorce"
                Layout.fillWidth: false
                Layout.preferredWidth: 96
            }
            GoldButton { node: page.child("btn_makeClose"); emoji: "🍼"; size: 17 }
        }
    }
}
