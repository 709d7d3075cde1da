#pragma once

#include "core/hints/popup.h"
#include "foundation/profile/heirloom_records.h"
#include "progression/heirlooms/heirloom_payment.h"

namespace qianfan {

// Confirms the purchase of an heirloom.
class HeirloomSureBuyTreasureTable : public Popup {
 public:
  explicit HeirloomSureBuyTreasureTable(Node* parent) : Popup(parent, "BuyHeirloomDialog") {}

  // `treasure` is a row of the table.
  void Init(const HeirloomTreasureData& treasure, HeirloomCostType costType);

 private:
  void Buy(const HeirloomTreasureData& treasure, HeirloomCostType costType);

  ui::Image imgIcon{this, "imgIcon"};
  ui::Text txTitle{this, "txTitle"};
  ui::Text txCost{this, "txCost"};
  ui::Button btnBuy{this, "btnBuy"};
};

}  // namespace qianfan
