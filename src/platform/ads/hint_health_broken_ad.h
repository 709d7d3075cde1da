#pragma once

#include "core/hints/popup.h"

namespace qianfan {

// Offers a player who has just fallen ill to get well at once: for a video, or in the first life for nothing.
class HintHealthBrokenAD : public Dialog {
 public:
  explicit HintHealthBrokenAD(Node* parent) : Dialog(parent, "RecoveryOffer") {}

  void ShowHint();

 private:
  void OnCreate() override;
  void OK();
  void AD();
  void AD_Reward();

  ui::Text txContent{this, "txContent"};
  ui::Button btnOk{this, "btnOk", Click([this] { OK(); })};
  ui::Button btnAD{this, "btnAD", Click([this] { AD(); })};
};

}  // namespace qianfan
