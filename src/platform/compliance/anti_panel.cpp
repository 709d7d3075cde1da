/*
 * Collects name, number and consent, and passes name and number to AntiManager only once FindFault
 * finds nothing wrong. AntiManager in turn drives the panel through SetWaiting while its request
 * runs and through antiMsg when it refuses.
 */
#include "platform/compliance/anti_panel.h"

#include "foundation/language/language_controller.h"
#include "platform/compliance/anti_manager.h"
#include "platform/compliance/anti_validation.h"
#include "platform/compliance/msg_const.h"
#include "services/services_host.h"

namespace qianfan::Tarn {

AntiPanel::AntiPanel(Node* parent)
    : Dialog(parent, "IdentityDialog", Layer::kSystem),
      xieyiLinkText(this, "xieyiLinkText", Tr("tx_ui_antiLinks"), [this](const std::string& link) {
        // The clicked text arrives with its brackets, so the title is bracketed before comparing;
        // other links do nothing.
        if (link == LinkText::LinkTo(XieyiData::AuthTitle())) xieyi_Panel.Show();
      }) {}

void AntiPanel::OnCreate() {
  name_InputField.SetPlaceholder(Tr("tx_ui_antiName"));
  idCard_InputField.SetPlaceholder(Tr("tx_ui_antiIdCard"));
  xieyi_Panel.SetTexts(XieyiData::AuthTitle(), XieyiData::AuthContent());
  xieyi_Panel.btnAccept.SetAction([this] { AcceptAgreement(); });
  xieyi_Panel.btnAccept.Show();
  standIn.SetActive(Services().StandsIn("anti_host"));
  txSample.SetText(Format("{0}  {1}", Tr("tx_ui_antiSampleName"), ComplianceService::kSampleNumber));
}

void AntiPanel::OnActivate() {
  antiMsg.HideMsg();
  // Nothing entered earlier, consent included, outlives a new activation.
  name_InputField.SetText("");
  idCard_InputField.SetText("");
  agreeToggle.SetSelected(false);
  xieyi_Panel.Hide();
  SetWaiting(false);
}

void AntiPanel::SetWaiting(bool waiting) {
  loading_obj.SetActive(waiting);
  // A disabled button keeps a second identity from being sent while the first is unanswered.
  ok_Button.SetInteractable(!waiting);
}

void AntiPanel::AcceptAgreement() {
  agreeToggle.SetSelected(true);
  xieyi_Panel.Hide();
}

void AntiPanel::FillInSample() {
  name_InputField.SetText(Tr("tx_ui_antiSampleName"));
  idCard_InputField.SetText(ComplianceService::kSampleNumber);
}

const char* AntiPanel::FindFault() const {
  // The first fault wins: consent, then empty fields, then form. So an empty number is reported as
  // empty and not as malformed.
  if (!agreeToggle.selected()) return MsgConst::ANTI_NEED_AGREE;
  if (idCard_InputField.text().empty()) return MsgConst::ANTI_IDCARD_EMPTY;
  if (name_InputField.text().empty()) return MsgConst::ANTI_NAME_EMPTY;
  if (!AntiValidation::CheckIDCard(idCard_InputField.text())) return MsgConst::ANTI_IDCARD_ERROR;
  if (!AntiValidation::IsCN(name_InputField.text())) return MsgConst::ANTI_NAME_ERROR;
  return nullptr;
}

void AntiPanel::Submit() {
  if (const char* fault = FindFault()) return antiMsg.ShowMsg(Tr(fault));
  AntiManager::Instance().CheckAntiAddiction(name_InputField.text(), idCard_InputField.text());
}

}  // namespace qianfan::Tarn
