#pragma once

#include <string>

#include "core/hints/popup.h"
#include "economy/market/good_refesh_ad_ask.h"
#include "economy/market/item_shop.h"

namespace qianfan {

// The goods market: at most five goods a year.
class ShopController : public Node {
 public:
  explicit ShopController(Node* parent) : Node(parent, "ShopController") {}

  // The market of a new year.
  void UpdateShop();
  // Another market within the year, in which at least one price stands out.
  void DoRefeshShop();
  void ChangeAllShopItemPrice(double multiple);
  // Null when the good is not on offer.
  const Item_Shop* FindOffer(const std::string& name) const;

  // The refresh button comes with a life's first purchase, from the second life on, and goes with the last refresh.
  void ResetADRefesh() { ad_Refesh.Hide(); }
  void RefeshADState();

  ui::List<Item_Shop> m_ShopItems{this, "m_ShopItems"};
  GoodRefeshADAsk ad_Refesh_Ctrl{this};

 private:
  void DrawGoods();

  ui::Button ad_Refesh{this, "ad_Refesh", Click([this] { ad_Refesh_Ctrl.Show(); }), kHidden};
};

}  // namespace qianfan
