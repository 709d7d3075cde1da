#pragma once

#include <string>

#include "platform/compliance/anti_msg.h"
#include "platform/compliance/link_text.h"

namespace qianfan::Tarn {

// Asks for consent to the user agreement and the privacy policy. There is no playing without it.
class PrivacyPanel : public Dialog {
 public:
  explicit PrivacyPanel(Node* parent);

  void BlindAgreeEvent(ui::Action action) { agreeEvent = std::move(action); }

 private:
  static void RegexClick(const std::string& content);
  void RejectEvent();
  void AgreeEvent();

  ui::Action agreeEvent;
  int rejectCount = 0;
  int rejectMaxCount = 1;

  LinkText regexLinkText;
  ui::Button reject_Btn{this, "reject_Btn", [this] { RejectEvent(); }};
  ui::Button agree_Btn{this, "agree_Btn", [this] { AgreeEvent(); }};
  Anti_Msg antiMsg{this};
};

}  // namespace qianfan::Tarn
