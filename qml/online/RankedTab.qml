import QtQuick
import QtQuick.Layouts
import "../controls"

View {
    id: tab

    confirmNode: child("btnMatch")
    dismissNode: child("close_Btn")

    Regatta {}
    RowLayout {
        x: 4
        width: tab.width - x - Theme.margin
        height: 64
        spacing: Theme.gap

        GlyphButton { node: tab.dismissNode; glyph: "←"; ink: Theme.lightInk }
        Heading { textKey: "tx_ui_ranked"; ink: Theme.lightInk; Layout.fillWidth: true }
        PillButton { node: tab.child("btnExplain"); emoji: "📖"; textKey: "tx_ui_rankedRules" }
    }
    ColumnLayout {
        y: 96
        width: tab.width
        spacing: Theme.margin

        RowLayout {
            spacing: Theme.gap
            Layout.alignment: Qt.AlignHCenter

            Picture { visible: sprite !== ""; node: tab.child("imgSeasonLogo"); size: 36 }
            Label { node: tab.child("txSeason"); size: Theme.large; bold: true; ink: Theme.lightInk }
        }
        GradeBadge { node: tab.child("grade"); size: 192; ink: Theme.gold }
        GradeBar { node: tab.child("points") }
    }
    ColumnLayout {
        x: 75
        y: 656
        width: 300
        spacing: 12

        PrimaryButton { node: tab.confirmNode; textKey: "tx_ui_rankedMatch"; size: 24; implicitHeight: 64 }
        Paragraph { textKey: "tx_ui_rankedEntry"; size: Theme.small; ink: Theme.quietLightInk }
    }
}
