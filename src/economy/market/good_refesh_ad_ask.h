#pragma once

#include "core/hints/popup.h"

namespace qianfan {

// Offers to draw this year's market again.
class GoodRefeshADAsk : public Popup {
 public:
  explicit GoodRefeshADAsk(Node* parent) : Popup(parent, "RefreshMarketDialog") {}

  // Uses up one of the life's refreshes.
  void DoRefeshShop();

 private:
  void OnCreate() override;
  void OnActivate() override;
  static void OnClickADRefeshShop();
  void OnClickDiaRefeshShop();

  ui::Text txAdTime{this, "txAdTime"};
  ui::Button btnAD{this, "btnAD", Click(OnClickADRefeshShop)};
  ui::Button btnDiamond{this, "btnDiamond", Click([this] { OnClickDiaRefeshShop(); })};
};

}  // namespace qianfan
