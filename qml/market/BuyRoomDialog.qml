import QtQuick.Layouts
import "../controls"

GameDialog {
    id: dialog

    emoji: "📦"
    titleKey: "tx_ui_moreRoom"
    // While a free video is left, it takes the cancel button's place and a cross closes the dialog.
    cancelKey: child("cancel_Button").visible ? "tx_ui_cancel" : ""
    confirmNode: child("btnBuy")
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: "tx_ui_build" }

    Group {
        node: dialog.child("buy_UI")

        Paragraph { node: dialog.child("txPrice"); size: 15; quiet: true }
        CountPicker { node: dialog.child("buy_UI") }
        Paragraph { node: dialog.child("m_Hint_UI"); bold: true }
    }
    Paragraph { visible: dialog.child("m_notEnough_UI").visible; textKey: "tx_code_NotEnoughMoney_tip"; ink: Theme.rise }
    AdButton { node: dialog.child("ad_Button"); textKey: "tx_ui_adFreeRooms"; Layout.topMargin: Theme.gap }
    Paragraph { node: dialog.child("txLeftADTime"); size: Theme.small; quiet: true }
}
