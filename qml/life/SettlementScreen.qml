import QtQuick
import QtQuick.Layouts
import "../controls"

View {
    id: screen

    readonly property string wayOn: child("objBackToQualifying").visible ? "objBackToQualifying" : "Ok_Button"

    confirmNode: child(child(wayOn).visible ? wayOn : "tapArea")
    dismissNode: confirmNode

    Rectangle {
        anchors.fill: parent
        color: Theme.paper

        Blocker {}
    }
    Pressable { anchors.fill: parent; node: screen.child("tapArea") }
    Picture { width: screen.width; height: 200; sprite: "settlement_banner"; fillMode: Image.PreserveAspectCrop }
    Heading { x: 24; y: 16; textKey: "tx_ui_settlement"; size: 26; ink: Theme.lightInk }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        anchors.topMargin: 208
        spacing: 12

        Label {
            textKey: "tx_ui_wealth"
            size: Theme.small
            ink: Theme.quietInk
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: -parent.spacing
        }
        Amount { node: screen.child("txTotal"); size: 38; ink: Theme.accent; horizontalAlignment: Text.AlignHCenter }
        ScrollArea {
            onContentHeightChanged: showEnd()
            onHeightChanged: showEnd()

            Paragraph { node: screen.child("record_UI"); horizontalAlignment: Text.AlignLeft; size: 15; lineHeight: 1.3 }
        }
        Card {
            visible: screen.child("evaluation_UI").text !== ""

            Label { textKey: "tx_ui_epitaph"; size: Theme.small; ink: Theme.accent; Layout.alignment: Qt.AlignHCenter }
            Paragraph { node: screen.child("evaluation_UI"); font.family: Theme.serif; size: 17; bold: true }
        }
        Paragraph {
            visible: screen.child("tapArea").visible
            textKey: "tx_ui_tapToSkip"
            size: Theme.small
            quiet: true
        }
        RowLayout {
            spacing: Theme.margin

            QuietButton { node: screen.child("Share_Button"); textKey: "tx_ui_shareButton" }
            PrimaryButton { node: screen.child("Ok_Button"); textKey: "tx_ui_liveAgain" }
            PrimaryButton { node: screen.child("objBackToQualifying"); textKey: "tx_ui_rankedBack" }
        }
    }
}
