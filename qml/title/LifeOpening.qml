import QtQuick
import Qianfan
import "../controls"

View {
    id: opening

    readonly property NodeRef intro: child("introduce_UI")

    Cover {
        NumberAnimation on voyage {
            running: opening.visible
            from: 0
            to: 360
            duration: 1400
            easing.type: Easing.InQuad
        }
    }
    NightSky {
        anchors.fill: parent
        opacity: opening.intro.visible ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 400 } }

        Paragraph {
            x: 40
            y: 140
            width: parent.width - 80
            node: opening.child("text_Obj")
            horizontalAlignment: Text.AlignLeft
            font.family: Theme.serif
            size: 20
            lineHeight: 1.35
            ink: Theme.paper
            opacity: opening.child("ani").clip === "isHide" ? 0 : 1

            Behavior on opacity { NumberAnimation { duration: 800 } }
        }
    }
}
