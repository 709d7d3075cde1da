import Qianfan

// Pays with diamonds; the node's label is their number.
GoldButton {
    text: (Lang.text(textKey) + "  💎 " + node.text).trim()
}
