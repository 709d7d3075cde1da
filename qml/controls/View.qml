import QtQuick
import Qianfan

// The root of a file that draws a surface, or a page of one.
Item {
    required property NodeRef node
    // The buttons that Enter and Esc press.
    property NodeRef confirmNode
    property NodeRef dismissNode
    // The field that is typed into when the surface comes to the top.
    property Item firstFocus

    function child(path: string): NodeRef {
        return node.child(path);
    }
    function confirm() {
        confirmNode?.press();
    }
    function dismiss() {
        dismissNode?.press();
    }
}
