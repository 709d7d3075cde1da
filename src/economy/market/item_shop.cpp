/*
 * Prices one row of the market and opens the purchase for it. A level, rolled or set by the guide,
 * multiplies the good's `currentPrice`, and the result is copied to the row's own `price`, which
 * is what the purchase charges. Since a level only multiplies what it finds, the year's price must
 * be drawn before `ResetPrice`.
 */
#include "economy/market/item_shop.h"

#include <algorithm>

#include "core/hints/game_hint_controller.h"
#include "core/hints/refusals.h"
#include "core/life/guid_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/market/buy_controller.h"
#include "engine/base/format.h"

namespace qianfan {

void GoodsOffer::SetData(ItemName kind) {
  const auto found = std::ranges::find(Registry().itemDatas, kind, &ItemData::m_ItemName);
  if (found != Registry().itemDatas.end()) data = &*found;
}

Item_Shop::Item_Shop(Node* parent, ItemData& good)
    : Button(parent, "Item_Shop", [this] { OnClick(); }), GoodsOffer{&good} {
  itemNameImage_UI.SetSprite(good.iconName);
  item_name.SetText(good.name);
}

void Item_Shop::OnClick() {
  if (RefusedOutsideLife()) return;
  // Sounds before the last two checks, so a click refused for illness or idleness is still heard.
  Sound().PlayOnClickItemSound(data->m_ItemName);
  if (RefusedWhileIll() || RefusedWhileIdle()) return;
  Registry().m_BuyController->Open(*this);
}

void Item_Shop::ResetPrice() {
  if (GuidController::IsPending()) {
    TakeGuideLevel();
  } else {
    RollLevel();
  }
  SetPrice(data->currentPrice);
}

void Item_Shop::ResetPrice(GoodsPriceState state) {
  // Multiplies the price as the earlier level left it: 100 that a low roll made 50 becomes 150 at
  // a high factor of 3, not 300.
  TakeLevel(state, true);
  SetPrice(data->currentPrice);
}

// The low band has one chance more than its figure says.
void Item_Shop::RollLevel() {
  const int roll = RandomInt(0, 100);
  if (roll <= data->p_Low) return TakeLevel(GoodsPriceState::Low, false);
  // With 10 for low and 20 for high, rolls up to 10 are low, 11 to 79 normal, and those from 80
  // high.
  TakeLevel(roll < 100 - data->p_Height ? GoodsPriceState::Normal : GoodsPriceState::High, false);
}

// The guide's phone is ordinary in the first year and dear in the second, when liquor is cheap.
void Item_Shop::TakeGuideLevel() {
  const int draw = Registry().yearNum;
  if (draw == 2 && data->m_ItemName == ItemName::Phone) return TakeLevel(GoodsPriceState::High, true);
  if (draw == 2 && data->m_ItemName == ItemName::White) return TakeLevel(GoodsPriceState::Low, true);
  // On any other draw no level is taken, and the good's price stands as it was drawn.
  if (draw == 1 || draw == 2) TakeLevel(GoodsPriceState::Normal, true);
}

void Item_Shop::TakeLevel(GoodsPriceState level, bool lowIsGoodNews) {
  data->goodsPriceState = level;
  if (level == GoodsPriceState::Low) {
    data->CalculatePriceByX(data->x_Low);
    Hints().ShowItemEventHint(data->low_Text, lowIsGoodNews);
    SetLook("fall");
  } else if (level == GoodsPriceState::High) {
    data->CalculatePriceByX(data->x_Height);
    Hints().ShowItemEventHint(data->height_Text, true);
    // Marks the good in the warehouse as well, where the player may hold some to sell.
    ThePlayer().ShowPackRedPoint(data->name);
    SetLook("rise");
  } else {
    data->CalculatePriceByX(data->x_Normal);
  }
}

void Item_Shop::ResetShopItemPriceForDailyEvent(double multiple) {
  // Starts from the good's price, not the row's, so a second event replaces the first: 100 at 1.5
  // and then at 2 gives 200, not 300.
  SetPrice(RoundToInt(data->currentPrice * multiple));
}

void Item_Shop::SetPrice(int newPrice) {
  price = newPrice;
  UpdateUIData();
}

void Item_Shop::UpdateUIData() { price_UI.SetText(N0(price)); }

}  // namespace qianfan
