import QtQuick
import Qianfan
import "../controls"

GameDialog {
    id: dialog

    readonly property bool empty: child("txNoticeTitle").text + child("txNoticeContent").text === ""

    emoji: "📢"
    title: empty ? Lang.text("tx_ui_notice") : child("txNoticeTitle").text
    cancelKey: "tx_ui_ok"
    confirmNode: dismissNode
    buttons: PrimaryButton { node: dialog.child("appstoreUpdate"); textKey: "tx_ui_noticeUpdate" }

    Paragraph { visible: dialog.empty; textKey: "tx_ui_noticeNone"; quiet: true }
    Paragraph { visible: !dialog.empty; node: dialog.child("txNoticeContent"); horizontalAlignment: Text.AlignLeft; lineHeight: 1.25 }
    Paragraph { node: dialog.child("txNoteceDate"); size: Theme.small; quiet: true; horizontalAlignment: Text.AlignRight }
}
