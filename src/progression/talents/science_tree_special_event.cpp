/*
 * Turns talents into changes to the player. GetSpecialEvent picks a function by the leaf's mark
 * and stores it in the leaf, which calls it later with itself, so the level is read when the
 * effect runs and not when it is bound. Some effects overwrite a player's value and others add to
 * it, which matters if they run more than once. The last functions, from the industry price change
 * on, are not in the talent table; they change prices or hand over items directly.
 */
#include "progression/talents/science_tree_special_event.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/bag/knapsack_controller.h"
#include "economy/industry/industry_controller.h"
#include "economy/industry/industry_data.h"
#include "economy/market/buy_controller.h"
#include "economy/market/shop_controller.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "family/partners/payment_recreation_roll_fere.h"
#include "progression/talents/science_tree_son_data.h"

namespace qianfan {
namespace {

using Leaf = ScienceTreeSonData;
using Effects = ScienceTreeSpecialEvent;

// An unlearnt talent runs too, with the value 0: that is what clears the last life's rates and discounts.
void AddRoom1001(const Leaf& leaf) { ThePlayer().GrantPackRoom(leaf.WholeValue()); }
void IncreseRollFereRate1002(const Leaf& leaf) { Effects::IncreseRollFereRate(static_cast<float>(leaf.RealValue())); }
void UpSealItemPriceRate1003(const Leaf& leaf) { Effects::UpSealItemPriceRate(leaf.RealValue()); }
void AddInitMoney1004(const Leaf& leaf) { ThePlayer().Earn(leaf.WholeValue()); }
// Adds to the rate, so each run counts: two runs at 5 raise it by 10. A value of 0 leaves it as it
// was.
void UpIndustryRateOfReturn1005(const Leaf& leaf) { ThePlayer().industryRateOfReturn += leaf.RealValue(); }
void UpSeafIndustryPrice1006(const Leaf& leaf) { Effects::UpSeafIndustryPrice(leaf.RealValue()); }
void DiscountForAssociate1007(const Leaf& leaf) { Effects::DiscountForAssociate(leaf.RealValue()); }
void UpGamblingRate1008(const Leaf& leaf) { Effects::UpGamblingRate(static_cast<float>(leaf.RealValue())); }
// The value may be stored as a real number, but years are whole, so it is rounded.
void DelayRetireYear1009(const Leaf& leaf) { ThePlayer().AddMaxYear(RoundToInt(leaf.RealValue())); }
void AddInitReputation1010(const Leaf& leaf) { Effects::AddInitReputation(RoundToInt(leaf.RealValue())); }
void DiscountForCar1011(const Leaf& leaf) { Effects::DiscountForCar(leaf.RealValue()); }
void UpReputationEventTriggerRate1012(const Leaf& leaf) { Effects::UpReputationEventTriggerRate(leaf.RealValue()); }
void DiscountForHouse1013(const Leaf& leaf) { Effects::DiscountForHouset(leaf.RealValue()); }
void IncreseGetSciencePointRate1014(const Leaf& leaf) { Effects::IncreseGetSciencePointRate(leaf.RealValue()); }

// Bound in place of an effect for an unknown mark, so that running the leaf logs an error where an
// empty function would throw. The message therefore appears when the talents are applied, not when
// they are bound.
void GetSpecialEventFail(const Leaf& leaf) { LogError(Format("不含有代号为 {0} 的天赋方法", leaf.markID)); }

}  // namespace

void ScienceTreeSpecialEvent::GetSpecialEvent(ScienceTreeSonData& target) {
  constexpr int kFirstMark = 1001;
  // The position is the mark less 1001, so 1004 finds entry 3, the starting money. Entries must
  // stay in mark order without gaps, and a new effect goes at the end with the next mark.
  constexpr std::array kByMark{AddRoom1001,
                               IncreseRollFereRate1002,
                               UpSealItemPriceRate1003,
                               AddInitMoney1004,
                               UpIndustryRateOfReturn1005,
                               UpSeafIndustryPrice1006,
                               DiscountForAssociate1007,
                               UpGamblingRate1008,
                               DelayRetireYear1009,
                               AddInitReputation1010,
                               DiscountForCar1011,
                               UpReputationEventTriggerRate1012,
                               DiscountForHouse1013,
                               IncreseGetSciencePointRate1014};
  // The first test keeps the index from going negative, the second from passing the end: 1014
  // gives 13 and is known, while 1015 gives 14 and gets the fallback.
  const bool known = target.markID >= kFirstMark && target.markID - kFirstMark < std::ssize(kByMark);
  target.delSpecialEvent = known ? kByMark[target.markID - kFirstMark] : GetSpecialEventFail;
}

void ScienceTreeSpecialEvent::IncreseRollFereRate(float rate) {
  ThePlayer().m_Payment_Recreation_RollFere->ReaddNullFereWeight(rate);
}

// Overwrites the rate, so running it again does not accumulate, and the 0 of an unlearnt talent
// resets it.
void ScienceTreeSpecialEvent::UpSealItemPriceRate(double rate) { ThePlayer().sealItemUpRate = rate; }

void ScienceTreeSpecialEvent::UpSeafIndustryPrice(double rate) { ThePlayer().sealIndustryUpRate = rate; }

void ScienceTreeSpecialEvent::DiscountForAssociate(double discount) { ThePlayer().discountForAssociate = discount; }

// Unlike its neighbours this adds, so the result depends on the rate the player already has.
void ScienceTreeSpecialEvent::UpGamblingRate(float rate) { ThePlayer().gamblingRate += rate; }

void ScienceTreeSpecialEvent::AddInitReputation(int reputation) { ThePlayer().ChangeReputation(reputation); }

void ScienceTreeSpecialEvent::DiscountForCar(double discount) { ThePlayer().discountForCar = discount; }

void ScienceTreeSpecialEvent::UpReputationEventTriggerRate(double rate) { ThePlayer().reputationTriggerRate = rate; }

void ScienceTreeSpecialEvent::DiscountForHouset(double discount) { ThePlayer().discountForHouse = discount; }

void ScienceTreeSpecialEvent::IncreseGetSciencePointRate(double rate) {
  // Turns a percentage into a multiplier: 25 becomes 1.25, and the 0 of an unlearnt talent becomes
  // 1, which leaves the points unchanged.
  ThePlayer().rateForSciencePoint = (rate + 100) / 100;
}

void ScienceTreeSpecialEvent::IncreaseIndustryPriceDefualt(IndustryName industryName, float incresePrice) {
  for (IndustryData& industry : Registry().IndustryDatas) {
    // The loop does not stop at the first match, so every row with this name is repriced and the
    // display ends with the last one's price.
    if (industry.m_IndustryName != industryName) continue;
    const float price = industry.RecalculatePriceData(incresePrice);
    Registry().m_IndustryController->UpdateIndustryUIOnlyText(industryName, price);
  }
}

void ScienceTreeSpecialEvent::AddKnapsackItem(const std::string& type, const std::string& itemName) {
  const bool isCar = type == "Car";
  const auto& rows = isCar ? Registry().Payment_Car_Datas : Registry().Payment_DwellingHouse_Datas;
  // Searches from the end, so among rows with the same name the last one is used.
  const auto row = std::ranges::find(rows.rbegin(), rows.rend(), itemName, &PropertyData::name);
  // Any type other than a car searches the houses, so the type is tested as well; otherwise a
  // misspelt type with a valid house name would hand over that house.
  if (row == rows.rend() || (!isCar && type != "DwellingHouse")) {
    return LogError("日常事件添加背包物品 " + itemName + " 失败，请检查输入的名字是否有误");
  }
  Bag().Give(isCar ? Knapsack_Payment::Car : Knapsack_Payment::DwellingHouse, *row);
  // Reached only for a row that was found, so a failed lookup changes neither the bag nor the
  // reputation.
  ThePlayer().ChangeReputation(row->reputarion);
}

void ScienceTreeSpecialEvent::AddShopItem(ItemName ShopItemName, int Num) {
  // The offer is local to this call and filled from the item's name, so the caller needs no offer
  // from the shop.
  GoodsOffer gift;
  gift.SetData(ShopItemName);
  BuyController::BuyItemForAppointment(gift, Num, true);
}

void ScienceTreeSpecialEvent::ResetAllShopItemPrice(double multiple) {
  Registry().m_ShopCtrl->ChangeAllShopItemPrice(multiple);
}

// Replaces the earlier discount, so two calls do not combine and the last one holds.
void ScienceTreeSpecialEvent::BuyShopItemDiscount(double discount) { ThePlayer().buyItemDiscount = discount; }

}  // namespace qianfan
