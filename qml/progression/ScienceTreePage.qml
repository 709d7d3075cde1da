pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Qianfan
import "../controls"

// The family level is the root; a bough carries the chains of talents, which hang side by side.
View {
    id: page

    readonly property NodeRef chains: child("chains")
    readonly property real chainWidth: width / Math.max(1, chains.rows.count)

    component Branch: Rectangle {
        property bool grown: true

        width: 4
        radius: 2
        color: grown ? Theme.accent : Qt.darker(Theme.edge, 1.15)
    }

    NightSky {
        id: root

        width: page.width
        height: 76
        radius: Theme.radius

        RowLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 12

            Emoji { text: "🌳"; size: 36 }
            Label { textKey: "tx_ui_talentFamilyLevel"; bold: true; ink: Theme.lightInk }
            Label { node: page.child("txFamilyLevel"); size: 32; bold: true; ink: Theme.gold }
            Paragraph {
                textKey: "tx_ui_talentTreeIntro"
                size: Theme.small
                ink: Theme.quietLightInk
                horizontalAlignment: Text.AlignRight
            }
        }
    }
    Branch { x: (page.width - width) / 2; y: root.height; height: 16 }
    Branch { x: page.chainWidth / 2 - 2; y: root.height + 14; width: page.width - page.chainWidth + 4; height: 4 }
    ScrollArea {
        anchors.fill: parent
        anchors.topMargin: root.height + 16

        Row {
            Repeater {
                model: page.chains.rows
                delegate: Column {
                    id: chain

                    required property NodeRef node

                    width: page.chainWidth

                    Branch { anchors.horizontalCenter: parent.horizontalCenter; height: 20; radius: 0 }
                    Repeater {
                        model: chain.node.rows
                        delegate: Column {
                            id: link

                            required property NodeRef node

                            width: chain.width

                            ScienceLeaf { anchors.horizontalCenter: parent.horizontalCenter; node: link.node }
                            Branch {
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: link.node.child("imgBg").visible
                                grown: link.node.child("imgBg").selected
                                height: 32
                                radius: 0
                            }
                        }
                    }
                }
            }
        }
    }
}
