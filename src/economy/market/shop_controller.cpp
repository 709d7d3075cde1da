/*
 * Draws the goods on offer with their prices and looks them up by name. Each draw replaces the
 * whole list, so a row returned by FindOffer should not be kept across UpdateShop or DoRefeshShop.
 */
#include "economy/market/shop_controller.h"

#include <algorithm>

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "foundation/profile/player_prfs_tools.h"

namespace qianfan {

void ShopController::UpdateShop() {
  ThePlayer().ClosePackRedPoint();
  DrawGoods();
}

void ShopController::DoRefeshShop() {
  DrawGoods();
  // An empty list also passes this test, hence the second check below, which keeps RandomIndex
  // from being asked for an index among zero rows.
  const bool dull = std::ranges::all_of(
      m_ShopItems, [](const Item_Shop* row) { return row->data->goodsPriceState == GoodsPriceState::Normal; });
  if (dull && !m_ShopItems.empty()) {
    Item_Shop& row = m_ShopItems[RandomIndex(m_ShopItems.size())];
    // Low and High are about equally likely.
    row.ResetPrice(RandomInt(0, 100) < 50 ? GoodsPriceState::Low : GoodsPriceState::High);
  }
  ThePlayer().ValuePack();  // so that the total wealth shown follows the new prices at once
  ThePlayer().tag_ShowGoodsMsgYear = true;
  Hints().ShowHintText();
  RefeshADState();
}

void ShopController::DrawGoods() {
  // Runs before GetCurrentItems renews the list, so that a good that drops out does not keep an
  // old Low or High state.
  for (ItemData* good : Registry().currentItems) good->goodsPriceState = GoodsPriceState::Normal;
  Registry().GetCurrentItems();
  m_ShopItems.Clear();
  for (ItemData* good : Registry().currentItems) {
    good->CalculateCurrentPrice();
    m_ShopItems.Add(*good).ResetPrice();
  }
}

void ShopController::ChangeAllShopItemPrice(double multiple) {
  for (Item_Shop* row : m_ShopItems) row->ResetShopItemPriceForDailyEvent(multiple);
}

const Item_Shop* ShopController::FindOffer(const std::string& name) const {
  const auto found = std::ranges::find_if(m_ShopItems, [&](const Item_Shop* row) { return row->data->name == name; });
  return found == m_ShopItems.end() ? nullptr : *found;
}

void ShopController::RefeshADState() { ad_Refesh.SetActive(Registry().refeshShopTime > 0 && Profile().allRound != 0); }

}  // namespace qianfan
