import QtQuick
import Qianfan

// A guide's step: it dims the screen but for one button, points at it and says a few words below.
Item {
    id: spot

    required property NodeRef buttonNode
    // The objectName of the item to light; of several that are shown, the first.
    required property string targetName
    property Item target
    // Without a target the frame lies in the middle, so that the step can still be taken.
    readonly property rect place: target
        ? Qt.rect(offset(target, "x") - offset(spot, "x"), offset(target, "y") - offset(spot, "y"),
                  target.width, target.height)
        : Qt.rect((width - Theme.touch) / 2, (height - Theme.touch) / 2, Theme.touch, Theme.touch)
    property alias textKey: words.textKey
    property alias textNode: words.textNode
    property alias wordsWidth: words.width

    // Unlike mapToItem, this makes a binding follow every move of the item and of its ancestors.
    function offset(item: Item, axis: string): real {
        return item ? item[axis] + offset(item.parent, axis) : 0;
    }
    function findTarget(item: Item): Item {
        if (!item?.visible)
            return null;
        if (item.objectName === targetName)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findTarget(item.children[i]);
            if (found)
                return found;
        }
        return null;
    }

    anchors.fill: parent
    visible: buttonNode.visible
    onVisibleChanged: target = null
    onTargetNameChanged: target = null

    // The target's page may be loaded after the step is shown.
    Timer {
        interval: 16
        running: spot.visible && !spot.target
        repeat: true
        triggeredOnStart: true
        onTriggered: spot.target = spot.findTarget(spot.Window.contentItem)
    }
    Blocker {}
    // Its border is the shade, and its hollow the light, whose square corners end under the frame. To round them, the
    // software renderer would paint a picture as large as the whole rectangle.
    Rectangle {
        anchors.fill: frame
        anchors.margins: 3 - Theme.screenHeight
        color: "transparent"
        border.color: Theme.shade
        border.width: Theme.screenHeight
    }
    Pressable {
        id: frame

        readonly property bool atFoot: y + height > spot.height - Theme.touch

        node: spot.buttonNode
        x: Math.max(0, spot.place.x - 4)
        y: spot.place.y - 4
        width: spot.place.right + 4 - x
        height: spot.place.height + 8

        Rectangle {
            anchors.fill: parent
            radius: 10
            color: "transparent"
            border.color: Theme.gold
            border.width: 4
        }
        // At the foot of the screen there is no room for it under the frame.
        Pointer { x: frame.width * (frame.atFoot ? 0.75 : 0.5) - 8; y: frame.height - (frame.atFoot ? 42 : 10) }
    }
    Bubble {
        id: words

        x: Math.max(Theme.margin, Math.min(frame.x, spot.width - width - Theme.margin))
        y: frame.y > spot.height - 240 ? frame.y - height - Theme.margin : frame.y + frame.height + 48
    }
}
