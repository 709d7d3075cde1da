#pragma once

#include <string>
#include <vector>

#include "core/hints/popup.h"
#include "engine/base/instanced.h"

namespace qianfan {

struct ExchangeKeyData {
  std::string key_id;
  int reward = 2000;  // talent points
  std::string fail_tip;
};

// The about panel, where each gift code can be redeemed once for a profile.
class ExchangeManager : public Popup, public Instanced<ExchangeManager> {
 public:
  explicit ExchangeManager(Node* parent) : Popup(parent, "AboutDialog"), Instanced(this) {}

  // Plain text. Until it has been downloaded, a built-in one is shown.
  std::string strAbout;

 private:
  void OnActivate() override;
  void OnClickClose() override { CloseEvent(); }
  void CloseEvent();
  void keyExchange();
  void doExchange(const ExchangeKeyData& t_ExchangeKeyData);

  std::vector<ExchangeKeyData> key_list;

  ui::Text txAboutHit{this, "txAboutHit"};
  ui::Input key_InputField{this, "key_InputField"};
  ui::Button btnExchange{this, "btnExchange", Click([this] { keyExchange(); })};
  MessagePanel objOutsideHit{this, "objGiftRefused", "bad"};
  MessagePanel objScienceHit{this, "objGiftGranted", "points"};
};

}  // namespace qianfan
