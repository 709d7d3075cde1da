import QtQuick
import Qianfan

// An icon or a piece of art of the content: a node's, or a fixed one by its name.
Item {
    id: picture

    property NodeRef node
    property string sprite: node ? node.sprite : ""
    property bool grey: node ? node.grey : false
    property int size: 48
    property alias fillMode: image.fillMode

    visible: !node || node.visible
    implicitWidth: size
    implicitHeight: size

    Image {
        id: image

        readonly property real pixels: Theme.zoom * Screen.devicePixelRatio

        anchors.fill: parent
        // A page of icons opens at once and fills in; a background must not flash.
        asynchronous: width < Theme.screenWidth / 2
        source: width > 0 && height > 0 ? Pictures.source(picture.sprite, picture.grey) : ""
        sourceSize.width: Math.ceil(width * pixels)
        sourceSize.height: Math.ceil(height * pixels)
        fillMode: Image.PreserveAspectFit
    }
}
