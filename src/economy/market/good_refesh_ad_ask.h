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
  void OnActivate() override;
  void OnClickDiaRefeshShop();

  ui::Text txAdTime{this, "txAdTime"};
  ui::Button btnDiamond{this, "btnDiamond", Click([this] { OnClickDiaRefeshShop(); })};
};

}  // namespace qianfan
