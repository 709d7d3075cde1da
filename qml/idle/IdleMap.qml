pragma ComponentBehavior: Bound

import QtQuick
import Qianfan
import "../controls"

// The world with a pin for each stage, over the row of their cards. A pin brings its card into view.
GamePage {
    id: page

    // The stops of the route that is drawn on the picture.
    readonly property var stops: [
        Qt.point(356, 236), Qt.point(424, 164), Qt.point(332, 336), Qt.point(274, 322), Qt.point(270, 232),
        Qt.point(172, 130), Qt.point(190, 216), Qt.point(226, 480), Qt.point(118, 400), Qt.point(58, 196),
        Qt.point(392, 484)
    ]
    // Two cards fit, with a glimpse of their neighbours.
    readonly property int cardWidth: 201
    property int picked: 0

    function pick(index: int) {
        picked = index;
        strip.contentX = Math.max(0, Math.min(index, pins.count - 2)) * (cardWidth + cards.spacing);
    }

    titleKey: "tx_ui_idleMap"
    overlay: [
        Item {
            y: 64
            width: page.width
            height: 552
            clip: true

            Picture {
                y: -32
                width: 450
                height: 620
                sprite: "idle_map"

                Repeater {
                    id: pins

                    model: page.child("listMapItem").rows
                    delegate: Item {
                        id: pin

                        required property NodeRef node
                        required property int index
                        readonly property bool here: node.child("btnRunning").visible
                        readonly property bool locked: node.child("btnLock").visible
                        readonly property bool inFocus: page.visible && (here || node.child("btnOpen").visible)

                        function follow() {
                            if (inFocus)
                                page.pick(index);
                        }

                        x: page.stops[index].x
                        y: page.stops[index].y
                        onInFocusChanged: follow()
                        Component.onCompleted: follow()

                        Emoji { visible: pin.here; x: -width / 2; y: -height - 2; text: "⛵"; size: 28 }
                        Pill {
                            x: Math.min(-width / 2, 446 - pin.x - width)
                            y: 10
                            height: 26
                            width: implicitWidth - 8
                            color: pin.here ? Theme.accent : pin.locked ? Theme.shade : Theme.fall
                            border.color: Theme.gold
                            border.width: page.picked === pin.index ? 2 : 0
                            text: pin.node.child("txName").text

                            MouseArea {
                                anchors.fill: parent
                                anchors.topMargin: -20
                                cursorShape: Qt.PointingHandCursor
                                onClicked: page.pick(pin.index)
                            }
                        }
                    }
                }
            }
        },
        Flickable {
            id: strip

            y: 628
            width: page.width
            height: cards.height
            contentWidth: cards.width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds

            Row {
                id: cards

                leftPadding: 20
                rightPadding: 20
                spacing: Theme.gap

                Repeater {
                    model: page.child("listMapItem").rows
                    delegate: IdleStageCard {
                        required property int index

                        width: page.cardWidth
                        picked: index === page.picked
                    }
                }
            }
        }
    ]
}
