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
    // Enter and Esc, perhaps held down.
    function confirm(repeat: bool) {
        confirmNode?.pressByKey(repeat);
    }
    function dismiss(repeat: bool) {
        dismissNode?.pressByKey(repeat);
    }
}
