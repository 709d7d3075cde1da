import QtQuick
import "../controls"

View {
    Picture { anchors.fill: parent; sprite: "cover" }
}
