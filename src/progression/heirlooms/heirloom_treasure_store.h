#pragma once

#include "core/hints/popup.h"
#include "foundation/profile/heirloom_records.h"
#include "progression/heirlooms/heirloom_sure_buy_treasure_table.h"

namespace qianfan {

class HeirloomTreasureStoreItem : public Node {
 public:
  HeirloomTreasureStoreItem(Node* parent, const HeirloomTreasureData& treasure, ui::Action onBuy);

 private:
  ui::Image imgIcon{this, "imgIcon"};
  ui::Text txName{this, "txName"};
  ui::Text txIntroduction{this, "txIntroduction"};
  ui::Button btnTalent{this, "btnTalent"};  // its label is the price
};

// The store's heirloom tab: all heirlooms but those that only a ranked season gives.
class HeirloomTreasureStore : public Component {
 public:
  explicit HeirloomTreasureStore(Node* parent) : Component(parent, "HeirloomTreasureStore") {}

 private:
  void OnActivate() override;

  ui::List<HeirloomTreasureStoreItem> offers{this, "offers"};
  HeirloomSureBuyTreasureTable confirmation{this};
};

}  // namespace qianfan
