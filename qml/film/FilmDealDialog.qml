import QtQuick
import "../controls"

GameDialog {
    id: dialog

    readonly property bool investing: child("invest").visible

    emoji: investing ? "💰" : "🎬"
    titleKey: investing ? "tx_ui_filmHowMuch" : ""
    cancelKey: "tx_ui_cancel"
    confirmNode: child(investing ? "InvestBtn" : "OkButton")
    buttons: PrimaryButton { node: dialog.confirmNode; textKey: dialog.investing ? "tx_ui_filmInvest" : "tx_ui_confirm" }

    Paragraph { node: dialog.child("HintText"); size: 17 }
    Switch { node: dialog.child("needTipSwitch"); textKey: "tx_ui_filmDontAsk" }
    Group {
        node: dialog.child("invest")

        Amount { node: dialog.child("tx_invest"); ink: Theme.accent; horizontalAlignment: Text.AlignHCenter }
        Slider { node: dialog.child("InVestSlider") }
        Paragraph { textKey: "tx_ui_filmInvestAdvice"; size: 14; quiet: true }
    }
}
