/*
 * Runs the consent dialog: its links open the legal texts, agreeing records the consent and goes
 * on, and refusing twice quits the game.
 */
#include "platform/compliance/privacy_panel.h"

#include "engine/host/host.h"
#include "foundation/language/language_controller.h"
#include "platform/compliance/local_user.h"
#include "platform/compliance/msg_const.h"
#include "platform/compliance/tarn_manager.h"
#include "platform/compliance/xieyi_data.h"

namespace qianfan::Tarn {

PrivacyPanel::PrivacyPanel(Node* parent)
    : Dialog(parent, "ConsentDialog", Layer::kSystem),
      regexLinkText(this, "regexLinkText", Tr("tx_ui_consentLinks"), RegexClick) {}

void PrivacyPanel::RegexClick(const std::string& content) {
  // Links are told apart by their translated titles, so the link text in "tx_ui_consentLinks" must
  // yield the same strings as these titles.
  if (content == LinkText::LinkTo(XieyiData::YHXY_Title())) TarnManager::Instance().ShowXieyi(XieyiType::YHXY);
  if (content == LinkText::LinkTo(XieyiData::YSZC_Title())) TarnManager::Instance().ShowXieyi(XieyiType::YSZC);
}

void PrivacyPanel::RejectEvent() {
  // With a maximum of 1, the first refusal (0 < 1) only shows the message; the second (1 < 1
  // fails) falls through to Quit.
  if (rejectCount++ < rejectMaxCount) return antiMsg.ShowMsg(Tr(MsgConst::ANTI_AGREE_CONTINUE));
  TheHost().desktop.Quit();
}

void PrivacyPanel::AgreeEvent() {
  LocalUser::SetAgreePrivacy();
  // The consent is recorded before the next step starts, and the panel is destroyed last because
  // the action is one of its members.
  if (agreeEvent) agreeEvent();
  Destroy();
}

}  // namespace qianfan::Tarn
