import QtQuick.Layouts
import "../controls"

GamePage {
    id: page

    titleKey: "tx_ui_topTitle"

    RowLayout {
        spacing: Theme.gap

        TabChip { node: page.child("tabWorld"); textKey: "tx_ui_topThisSeason" }
        TabChip { node: page.child("tabFormer"); textKey: "tx_ui_topLastSeason" }
    }
    WorldList { node: page.child("objWorldTop") }
    WorldList { node: page.child("objFormerTop"); emptyKey: "tx_ui_topEmptyLastSeason" }
}
