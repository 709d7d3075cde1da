#pragma once

#include "economy/market/goods_dialog.h"
#include "economy/market/item_pack.h"

namespace qianfan {

// Sells goods from the warehouse: at this year's price, or, with a partner's perk, off the market.
class SealController : public GoodsDialog {
 public:
  explicit SealController(Node* parent) : GoodsDialog(parent, "SellGoodsDialog") {}

  void Open(const Item_Pack& entry);
  void OnClickSealItem();

  // One sale in a life may be doubled.
  void ResetADTime() { leftADTime = leftADTime_default; }
  void ReduceADTime() { --leftADTime; }

 private:
  void OnCreate() override;
  void SealItemDoublePrice();
  void GetSealItemDoublePriceReward();
  void OnCountChanged(std::int64_t units) override;
  void Preview(std::int64_t units, Money cost);
  void RewardGain();
  double UnitPrice() const;
  bool MayDoublePrice() const;

  Item_Pack m_pack_Data;
  bool ifCanSeal = false;  // the market offers the good
  Money sealPrice = 0;
  bool tag_canMul = true;
  int leftADTime_default = 1;
  int leftADTime = leftADTime_default;

  ui::Button btnSell{&offer, "btnSell", [this] { OnClickSealItem(); }};
  // Kept while the dialog is open if the offer to double the price may come at some count, so that the buttons below
  // stand still as the count changes.
  Node doublePriceRoom{&offer, "doublePriceRoom"};
  ui::Button btn_doublePrice{&doublePriceRoom, "btn_doublePrice", Click([this] { SealItemDoublePrice(); })};
  ui::Text txLeftADTime{&btn_doublePrice, "txLeftADTime"};
  Node cantSeal{this, "cantSeal", kHidden};
};

}  // namespace qianfan
