/*
 * Carries out the numbered side effects that an answer or an outcome may have. Run maps a code to
 * calls with fixed arguments, which give goods, pack room, a car or a house, or move prices. The
 * helpers return nothing, so a failure shows at most as a log line, and the event's other changes
 * stand.
 */
#include "economy/daily_events/daily_event_special_event.h"

#include <optional>
#include <utility>

#include "core/hints/game_hint_controller.h"
#include "economy/bag/knapsack_controller.h"
#include "economy/industry/industry_controller.h"
#include "economy/market/buy_controller.h"
#include "economy/market/shop_controller.h"
#include "engine/base/log.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

void DailyEvent_SpecialEvent::Run(int code) {
  using enum IndustryName;
  switch (code) {
    case 1001:
      return AddShopItem(ItemName::White, 10);
    case 1002:
      return AddShopItem(ItemName::Jade, 15);
    case 1003:
      return ThePlayer().GrantPackRoom(10);
    case 1004:
      return AddShopItem(ItemName::Phone, 15);
    case 1005:
      return ThePlayer().GrantPackRoom(5);
    case 2001:
      return IncreaseIndustryPriceDefualt(Game, 0.3f);
    case 2002:
      return IncreaseIndustryPriceDefualt(Drink, 0.3f);
    case 2003:
      return IncreaseIndustryPriceDefualt(Elec, 0.3f);
    case 2004:
      return AddKnapsackItem(Knapsack_Payment::Car, 1006);
    case 2005:
      return AddShopItem(ItemName::Phone, 100);
    case 2006:
      return AddShopItem(ItemName::Domain, 30);
    case 3001:
      return IncreaseIndustryPriceDefualt(Online, 2);
    case 3002:
      return AddKnapsackItem(Knapsack_Payment::DwellingHouse, 1007);
    case 3003:
      for (const IndustryName industry : {Drink, Elec, Estate, Game, Online}) {
        IncreaseIndustryPriceDefualt(industry, 0.2f);
      }
      return;
    case 3004:
      return AddShopItem(ItemName::BTC, 20);
    case 4001:
      return ResetAllShopItemPrice(2);
    default:
      // A code from the table without a case here changes nothing and is only logged.
      return GetSpecialEventFail(code);
  }
}

void DailyEvent_SpecialEvent::GetSpecialEventFail(int code) {
  LogError(Format("不含有代号为 {0} 的日常事件特殊方法", code));
}

void DailyEvent_SpecialEvent::AddShopItem(ItemName good, std::int64_t Num) {
  GameDataController& registry = Registry();
  GoodsOffer gift;
  gift.SetData(good);
  if (!gift.data) return;
  // Goods in itemMidDatas are handed over as a gift; the lines below deal with the others.
  if (registry.itemMidDatas.contains(gift.data->ID)) return BuyController::BuyItemForAppointment(gift, Num, true);

  // Paid per unit at one flat price, whatever the good: 15 units bring 15 times
  // notChooseGoodPrice. The product saturates instead of wrapping round.
  const Money compensation = SatMul(Num, registry.notChooseGoodPrice);
  ThePlayer().Earn(compensation);
  // Reads the flag and clears it in one step, so the explanation appears once until the flag is
  // set again, while the money is paid each time.
  if (std::exchange(registry.tag_sellNotChooseGoods, false)) {
    Hints().ShowOtherInformEventHint(Tr("tx_code_NohaveSeal", gift.data->name, N0(compensation)), true);
  }
}

void DailyEvent_SpecialEvent::AddKnapsackItem(Knapsack_Payment kind, int ID) {
  const PropertyData* item = FindProperty(kind, ID);
  if (!item) return LogError(Format("日常事件添加背包物品 {0} 失败，请检查输入的ID是否有误", ID));
  Bag().Give(kind, *item);
  ThePlayer().ChangeReputation(item->reputarion);
}

void DailyEvent_SpecialEvent::IncreaseIndustryPriceDefualt(IndustryName industry, float amount) {
  // Stays empty when no record matches, which tells a missing industry apart from a price of zero.
  std::optional<float> price;
  for (IndustryData& data : Registry().IndustryDatas) {
    if (data.m_IndustryName == industry) price = data.RecalculatePriceData(amount);
  }
  if (!price) return LogError("添加公司当前股价通用方法中不存在相应股票");
  // The record already holds the change; the page keeps its own currentPrice in each row and has
  // to be told.
  Registry().m_IndustryController->UpdateIndustryUIOnlyText(industry, *price);
}

void DailyEvent_SpecialEvent::ResetAllShopItemPrice(double multiple) {
  Registry().m_ShopCtrl->ChangeAllShopItemPrice(multiple);
}

}  // namespace qianfan
