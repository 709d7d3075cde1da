pragma ComponentBehavior: Bound

import QtQuick.Layouts
import "../controls"

GameDialog {
    id: dialog

    component Entry: CardButton {
        id: entry

        property string textKey

        Label { textKey: entry.textKey; Layout.fillWidth: true }
        Label { text: "›"; quiet: true }
    }

    emoji: "⚙️"
    titleKey: "tx_ui_settings"

    Switch { node: dialog.child("btnSound"); textKey: "tx_ui_sound" }
    Entry { node: dialog.child("btnExplain"); textKey: "tx_ui_howToPlay" }
    Entry { node: dialog.child("btnIntroduce"); textKey: "tx_ui_prologue" }
    Entry { node: dialog.child("btnNotice"); textKey: "tx_ui_notice" }
    Paragraph { node: dialog.child("version_text"); size: Theme.small; quiet: true }
}
