#pragma once

#include "core/hints/popup.h"
#include "progression/store/store_goods_data.h"

namespace qianfan {

// Asks before diamonds are exchanged for a pack of talent points.
class StoreDiamondExchangeTalent : public Popup {
 public:
  explicit StoreDiamondExchangeTalent(Node* parent) : Popup(parent, "ExchangeDialog") {}

  void Init(const StoreGoodsTalentData& p_data);

 private:
  void ExChange();

  const StoreGoodsTalentData* curData = nullptr;

  ui::Text txGet{this, "txGet"};
  ui::Text txCost{this, "txCost"};
  ui::Button btnExchange{this, "btnExchange", [this] { ExChange(); }};
};

}  // namespace qianfan
