#pragma once

#include "economy/market/item_data.h"
#include "engine/scene/widgets.h"

namespace qianfan {

// A good and its price: what the market offers, or what an event, a talent or a partner gives.
struct GoodsOffer {
  // The first good of that kind; unchanged when there is none.
  void SetData(ItemName kind);

  ItemData* data = nullptr;
  int price = 0;
};

// A row of the market.
class Item_Shop : public ui::Button, public GoodsOffer {
 public:
  Item_Shop(Node* parent, ItemData& good);

  // Rolls this year's price level.
  void ResetPrice();
  // Forces a level, on top of the one that was rolled.
  void ResetPrice(GoodsPriceState state);
  // Changes what the row trades at, but not what the warehouse is valued at.
  void ResetShopItemPriceForDailyEvent(double multiple);

 private:
  void OnClick();
  void RollLevel();
  void TakeGuideLevel();
  void TakeLevel(GoodsPriceState level, bool lowIsGoodNews);
  void SetPrice(int newPrice);
  void UpdateUIData();

  ui::Image itemNameImage_UI{this, "itemNameImage_UI"};
  ui::Text item_name{this, "item_name"};
  ui::Text price_UI{this, "price_UI"};
};

}  // namespace qianfan
