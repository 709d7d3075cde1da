import QtQuick
import QtQuick.Layouts
import "../controls"

View {
    id: screen

    readonly property string clipName: child("ani").clip

    confirmNode: child("Ok_Button")
    dismissNode: confirmNode

    Regatta {}
    ColumnLayout {
        x: 24
        y: 72
        width: screen.width - 2 * x
        spacing: Theme.margin

        Heading {
            node: screen.child("txTitle")
            size: 36
            ink: Theme.gold
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        GradeBadge { id: badge; node: screen.child("grade"); size: 192; ink: Theme.gold; transform: Translate { id: drop } }
        GradeBar { node: screen.child("points") }
        Card {
            padding: Theme.margin
            color: Theme.night
            border.color: Theme.dusk

            Paragraph { node: screen.child("txWord"); ink: Theme.lightInk; lineHeight: 1.25 }
        }
    }
    RowLayout {
        x: 48
        y: 704
        width: screen.width - 2 * x
        spacing: Theme.margin

        GoldButton { node: screen.child("btnShare"); textKey: "tx_ui_shareButton" }
        PrimaryButton { node: screen.confirmNode; textKey: "tx_ui_liveAgain" }
    }
    NumberAnimation {
        running: screen.clipName === "SmallLvUp"
        alwaysRunToEnd: true
        target: badge
        property: "scale"
        from: 0.6
        to: 1
        duration: 900
        easing.type: Easing.OutElastic
    }
    ParallelAnimation {
        running: screen.clipName === "BigLvUp"
        alwaysRunToEnd: true

        NumberAnimation { target: badge; property: "scale"; from: 3; to: 1; duration: 900; easing.type: Easing.OutBounce }
        NumberAnimation { target: badge; property: "opacity"; from: 0; to: 1; duration: 400 }
    }
    NumberAnimation {
        running: screen.clipName === "LvDown"
        alwaysRunToEnd: true
        target: drop
        property: "y"
        from: -64
        to: 0
        duration: 900
        easing.type: Easing.OutBounce
    }
}
