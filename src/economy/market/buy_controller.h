#pragma once

#include "economy/market/goods_dialog.h"
#include "economy/market/item_shop.h"

namespace qianfan {

// Buys goods from the market into the warehouse.
class BuyController : public GoodsDialog {
 public:
  explicit BuyController(Node* parent) : GoodsDialog(parent, "BuyGoodsDialog") {}

  void Open(const GoodsOffer& goods);
  // A gift of as many units as there is room for. A sixth kind of goods is dropped without a word.
  static void BuyItemForAppointment(const GoodsOffer& t_data, std::int64_t Num, bool ifShowHit);

 private:
  void OnCountChanged(std::int64_t units) override;
  void OnClickBuyItem();
  void Refuse(std::string why);

  GoodsOffer data;

  ui::Button btnBuy{&offer, "btnBuy", [this] { OnClickBuyItem(); }};
};

}  // namespace qianfan
