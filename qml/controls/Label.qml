import QtQuick
import Qianfan

// One line of text: a node's, or a fixed one by its key. It shrinks to fit before it is cut.
Text {
    property NodeRef node
    property string textKey
    property int size: Theme.body
    property bool bold: false
    property bool quiet: false
    property color ink: quiet ? Theme.quietInk : Theme.ink

    visible: !node || node.visible
    text: node ? node.text : Lang.rich(textKey)
    textFormat: (node ? node.rich : textKey !== "") ? Text.StyledText : Text.PlainText
    color: !node ? ink : node.hasColor ? node.color : Theme.trend(node.look, ink)
    font.family: Theme.sans
    font.pixelSize: size
    font.bold: bold
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 9
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
