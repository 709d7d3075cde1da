import QtQuick
import Qianfan

// Draws a node with the file of its name, loaded when the node is first shown.
Loader {
    required property NodeRef node

    function load() {
        if (node?.visible && status === Loader.Null)
            setSource(node.view, { node: node });
    }

    visible: node.visible
    onVisibleChanged: load()
    Component.onCompleted: load()
}
