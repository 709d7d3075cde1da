#pragma once

#include "platform/compliance/anti_msg.h"
#include "platform/compliance/link_text.h"
#include "platform/compliance/xieyi_panel.h"

namespace qianfan::Tarn {

// Asks for the player's name and identity-card number.
class AntiPanel : public Dialog {
 public:
  explicit AntiPanel(Node* parent);

  void SetWaiting(bool waiting);

  Anti_Msg antiMsg{this};

 private:
  void OnCreate() override;
  void OnActivate() override;
  void Submit();
  // The key of the message that tells what is wrong, or null.
  const char* FindFault() const;
  void AcceptAgreement();
  void FillInSample();

  ui::Input name_InputField{this, "name_InputField"};
  ui::Input idCard_InputField{this, "idCard_InputField"};
  ui::Toggle agreeToggle{this, "agreeToggle"};
  LinkText xieyiLinkText;
  XieyiPanel xieyi_Panel{this};
  ui::Button ok_Button{this, "ok_Button", [this] { Submit(); }};
  Node loading_obj{this, "loading_obj", kHidden};

  // While the service is only a stand-in, the panel asks for a made-up identity.
  Node standIn{this, "standIn"};
  ui::Text txSample{&standIn, "txSample"};
  ui::Button btnSample{&standIn, "btnSample", [this] { FillInSample(); }};
};

}  // namespace qianfan::Tarn
