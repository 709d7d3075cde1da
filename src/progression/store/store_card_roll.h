#pragma once

#include "engine/scene/widgets.h"

namespace qianfan {

// The card that removes the ads. No button leads here while the game has no payment service.
class StoreCardRoll : public Component {
 public:
  explicit StoreCardRoll(Node* parent) : Component(parent, "StoreCardPage", kHidden) {}

  // Only a completed payment may call it.
  void BuyDeleteAD();

 private:
  void OnActivate() override;
  void SetDeleteADBtnAndRecoverBtn();
  static void OnClickBuy();

  ui::Text price_Text{this, "price_Text"};
  ui::Button objRemoveAD{this, "objRemoveAD", OnClickBuy};
  Node objRecover{this, "objRecover"};
};

}  // namespace qianfan
