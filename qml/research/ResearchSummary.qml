import QtQuick.Layouts
import Qianfan
import "../controls"

// A research project's picture, name and progress.
RowLayout {
    id: summary

    required property NodeRef project

    spacing: 10

    IconTile { node: summary.project.child("spBtnBG") }
    ColumnLayout {
        RowLayout {
            Amount { node: summary.project.child("name_Text"); size: Theme.body }
            Label { node: summary.project.child("txProgress"); size: 14; quiet: true }
        }
        ProgressBar { node: summary.project.child("imgProgress") }
    }
}
