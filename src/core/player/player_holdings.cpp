/*
 * Keeps the player's trade goods and industries, and turns dealings in them into payments and
 * earnings. Purchases, sales and the raging storm change m_Items and item_CurrentCount together,
 * then hand the list to m_Pack so that the display follows. Goods are found by name, industries by
 * their index in m_IndustryBuyData. The flag tag_canMul links several methods: BuyItemToPack
 * clears it, UpdatePackTotalMoney sets it, and SealItem reads it to decide on a bonus.
 */
#include <algorithm>
#include <utility>

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/industry/industry_data.h"
#include "economy/market/item_data.h"
#include "economy/market/pack_control.h"
#include "economy/market/seal_controller.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

// Stores first and pays second, so a refused purchase costs nothing and leaves the bonus flags as
// they were.
PackResult Player::BuyItemToPack(const Item_Pack& item) {
  const PackResult result = BuyItemToPackForAppointment(item);
  if (result != PackResult::kDone) return result;
  Pay(item.totalMoney);
  // No sale bonus on anything until the warehouse is next valued, or buying and selling back would pay.
  for (Item_Pack& entry : m_Items) entry.tag_canMul = false;
  return result;
}

// Adds goods without payment and without touching the flags of goods already held. Both refusals
// come before any change, so the lot is stored whole or not at all.
PackResult Player::BuyItemToPackForAppointment(const Item_Pack& item) {
  // With room for 100 and 90 units held, a lot of 10 still fits and a lot of 11 is refused.
  if (item.count > item_MaxCount - item_CurrentCount) return PackResult::kNoRoom;
  const int index = GetIndexByName(item.data->name);
  // A good already held takes no new slot, so the limit on kinds applies to new names alone.
  if (index >= 0) {
    Item_Pack& held = m_Items[index];
    held.count += item.count;
    held.totalMoney = SatAdd(held.totalMoney, item.totalMoney);
    // The unit price must follow the pooled cost: 10 units for 100 joined by 10 for 300 make 20
    // units for 400.
    held.UpdatePerPrice();
  } else if (std::ssize(m_Items) >= packItemType_Conut) {
    return PackResult::kTooManyKinds;
  } else {
    m_Items.push_back(item);
  }
  item_CurrentCount += item.count;
  m_Pack->UpdatePack(m_Items);
  return PackResult::kDone;
}

void Player::BuyPackRoom(std::int64_t count, Money perRoomPrice) {
  item_MaxCount = SatAdd(item_MaxCount, count);
  Pay(SatMul(count, perRoomPrice));
}

// A purchase at price 0, followed by the display refresh that BuyPackRoom leaves to its caller.
void Player::GrantPackRoom(std::int64_t count) {
  BuyPackRoom(count, 0);
  m_Pack->UpdatePackCount();
}

bool Player::SealItem(const std::string& itemName, std::int64_t count, double sealPrice) {
  const int index = GetIndexByName(itemName);
  if (index < 0 || count <= 0 || count > m_Items[index].count) return false;

  Item_Pack& entry = m_Items[index];
  // Decided before the erase below, after which `entry` no longer refers to this good. A price
  // equal to perPrice earns no bonus.
  const bool earnsBonus = entry.tag_canMul && sealPrice > static_cast<double>(entry.perPrice);
  entry.count -= count;
  // The sold units take their cost with them at the unit price: from 20 units costing 400 at 20
  // each, selling 5 leaves 15 costing 300.
  entry.totalMoney = SatSub(entry.totalMoney, SatMul(count, entry.perPrice));
  if (entry.count == 0) m_Items.erase(m_Items.begin() + index);

  Money proceeds = RoundToLong(static_cast<double>(count) * sealPrice);
  // The exchange clears the flag as it reads it, so one sale uses it up. A sale rejected at the
  // top leaves it set.
  if (std::exchange(tag_sealItemDoublePrice, false)) {
    proceeds = RoundToLong(sealItemDoublePriceMul * static_cast<double>(proceeds));
    Registry().m_SealController->ReduceADTime();
  }
  // Applied on top of the multiplier above: with sealItemUpRate at 100 the factor is 2, so 500
  // becomes 1000.
  if (earnsBonus) proceeds = RoundToLong((sealItemUpRate + 100) / 100 * static_cast<double>(proceeds));
  Earn(proceeds);
  item_CurrentCount -= count;
  m_Pack->UpdatePack(m_Items);
  return true;
}

bool Player::GetSealItemTagMul(const std::string& itemName) const {
  const int index = GetIndexByName(itemName);
  return index >= 0 && m_Items[index].tag_canMul;
}

// Gives the first match or -1. The index holds only until m_Items changes, as SealItem erases
// entries that run out.
int Player::GetIndexByName(const std::string& itemName) const {
  const auto found =
      std::ranges::find_if(m_Items, [&](const Item_Pack& entry) { return entry.data->name == itemName; });
  return found == m_Items.end() ? -1 : static_cast<int>(found - m_Items.begin());
}

std::int64_t Player::FreeRoom() const { return std::max<std::int64_t>(item_MaxCount - item_CurrentCount, 0); }

void Player::ShowPackRedPoint(const std::string& itemName) const {
  for (PackRow* row : m_Pack->rows) {
    if (row->entry.data->name == itemName) row->ShowRedPoint(true);
  }
}

void Player::ClosePackRedPoint() const {
  for (PackRow* row : m_Pack->rows) row->ShowRedPoint(false);
}

// Values the goods at current prices and makes all of them eligible for the sale bonus again,
// until the next BuyItemToPack.
void Player::UpdatePackTotalMoney() {
  ValuePack();
  for (Item_Pack& entry : m_Items) entry.tag_canMul = true;
}

void Player::ValuePack() {
  totalPackMoney = 0;
  for (const Item_Pack& entry : m_Items) {
    totalPackMoney = SatAdd(totalPackMoney, SatMul(entry.count, entry.data->currentPrice));
  }
}

// Starts from the unit price recorded in the pack, not from the currentPrice that ValuePack uses.
// With a multiplier of 3, 10 units at 20 count as 600.
Money Player::GetAllItemValueForRagingStorm() const {
  Money value = 0;
  for (const Item_Pack& entry : m_Items) {
    value = SatAdd(value, SatMul(SatMul(ragingStormIncomeMul, entry.count), entry.perPrice));
  }
  return value;
}

void Player::SealAllItemForRagingStorm() {
  // Must be worked out before the list is cleared, since it is summed from the entries.
  const Money proceeds = GetAllItemValueForRagingStorm();
  Earn(proceeds);
  m_Items.clear();
  item_CurrentCount = 0;
  m_Pack->UpdatePack(m_Items);
  Hints().TellGood(Tr("tx_code_heirloomRagingStormIncome", N0(proceeds)));
}

// Gives null for a type outside the list. The callers here test for that before they touch the
// holding.
IndustryBuyData* Player::GetIndustryBuyData(int typeNo) {
  return typeNo >= 0 && typeNo < std::ssize(m_IndustryBuyData) ? &m_IndustryBuyData[typeNo] : nullptr;
}

void Player::BuyIndustry(int typeNo, std::int64_t count, double price, IndustryState state, bool ignorePay) {
  IndustryBuyData* holding = GetIndustryBuyData(typeNo);
  if (!holding) return;
  // With ignorePay the holding is still recorded at the given price, only no money leaves the
  // player.
  if (!ignorePay) Pay(IndustryCost(count, price));
  holding->RecoedBuyData(count, price);
  if (state == IndustryState::create) holding->ResetFreezeTime();
}

bool Player::SaleIndustry(int typeNo, std::int64_t count, double salePrice, bool extraIncom, bool canMul) {
  IndustryBuyData* holding = GetIndustryBuyData(typeNo);
  if (!holding) return false;
  const double proceeds = static_cast<double>(count) * salePrice;
  // The bonus needs both flags. At a sealIndustryUpRate of 20, proceeds of 1000 become 1200.
  Earn(RoundToLong(extraIncom && canMul ? proceeds * (100 + sealIndustryUpRate) / 100 : proceeds));
  holding->SaleIndustry(count);
  return true;
}

Money Player::IndustryClose(int typeNo) {
  IndustryBuyData* holding = GetIndustryBuyData(typeNo);
  const Money refund = holding ? holding->CloseIndustry() : 0;
  Earn(refund);
  return refund;
}

void Player::UpdateAllIndustryBuyData() {
  for (IndustryBuyData& holding : m_IndustryBuyData) holding.UpdateIndustryData();
}

void Player::UpdateAllIndustryIncom() {
  eachIncomeMoney = 0;
  for (const IndustryBuyData& holding : m_IndustryBuyData) {
    const Money income = holding.CalculateIncome();
    // Zero or negative income is passed on too, but it is then left out of the yearly sum and of
    // the messages.
    Earn(income);
    if (income <= 0) continue;
    eachIncomeMoney = SatAdd(eachIncomeMoney, income);
    Hints().ShowIndustryIncome(holding.m_Data->name + Tr("tx_code_IndusGetIncome_Tip") + N0(income), true);
  }
}

void Player::UpdateTotalIndustryMoney() {
  totalIndustryMoney = 0;
  for (const IndustryBuyData& holding : m_IndustryBuyData) {
    totalIndustryMoney = SatAdd(totalIndustryMoney, holding.GetTotalIndustryMoney());
  }
}

Money Player::GetTotalIndustryMoney() {
  UpdateTotalIndustryMoney();
  return totalIndustryMoney;
}

// Counts the held industries other than typeNo and compares them with the allowance. With an
// allowance of 1 and only type 0 held, asking about type 2 gives true and asking about type 0
// gives false.
bool Player::ifHasIndustry(int typeNo) const {
  int others = 0;
  for (int i = 0; i < std::ssize(m_IndustryBuyData); ++i) others += i != typeNo && m_IndustryBuyData[i].held();
  return others == Registry().allowCreateCompanyCount;
}

bool Player::ifHasIndustryForAppointment() const {
  return std::ranges::any_of(m_IndustryBuyData, &IndustryBuyData::held);
}

void Player::RefreshIndustryVix(float priceVix) {
  // Only the first held industry in list order receives the new value; with none held, nothing
  // happens.
  const auto first = std::ranges::find_if(m_IndustryBuyData, &IndustryBuyData::held);
  if (first != m_IndustryBuyData.end()) first->m_Data->Refresh_Fvalue(priceVix);
}

}  // namespace qianfan
