import QtQuick.Layouts
import "../controls"

GameDialog {
    id: dialog

    emoji: "🌅"
    titleKey: "tx_ui_retirementTitle"
    confirmNode: child("btnRetire")
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_retireNow" }

    Paragraph { textKey: "tx_ui_retirementOffer"; Layout.bottomMargin: Theme.gap }
    AdButton { node: dialog.child("btn_RetiredAD"); textKey: "tx_ui_fiveMoreYears" }
    DiamondButton { node: dialog.child("objDiamondBtn_Retired"); textKey: "tx_ui_fiveMoreYears" }
    GoldButton { node: dialog.child("btn_DelayRetired"); textKey: "tx_ui_fiveMoreYears" }
}
