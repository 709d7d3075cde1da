/*
 * Gives the player a free car, house or company drawn by weight, then closes the dialog and lets
 * the hint queue go on. The button handlers call GiveProperty or GiveCompany first and hand the
 * resulting name to Close. A null name means that nothing was given, so the gift remains
 * available.
 */
#include "progression/heirlooms/hint_for_treasure_idle_about.h"

#include <algorithm>
#include <vector>

#include "core/hints/game_hint_controller.h"
#include "economy/bag/knapsack_controller.h"
#include "economy/industry/industry_controller.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"
#include "progression/heirlooms/heirloom_tables.h"

namespace qianfan {
namespace {

using GiftWeights = std::vector<HeirloomIdleAboutItemWeightData>;

constexpr std::int64_t kGiftShares = 100'000;

// Draws a `relationID` by weight; 0 when nothing has any.
int IdleAbout_GetTatgetID(GiftWeights gifts) {
  std::erase_if(gifts, [](const auto& gift) { return gift.weight <= 0; });
  if (gifts.empty()) return 0;
  // Adding the small weights first keeps the float rounding error low; the order does not change
  // the odds.
  std::ranges::stable_sort(gifts, {}, &HeirloomIdleAboutItemWeightData::weight);
  float total = 0;
  for (const auto& gift : gifts) total += gift.weight;

  const float roll = RandomReal(0, total);
  float bandEnd = 0;
  for (const auto& gift : gifts) {
    // Weights 1, 3 and 6 end their bands at 1, 4 and 10, so a roll of 3.5 picks the second.
    bandEnd += gift.weight;
    if (roll < bandEnd) return gift.relationID;
  }
  // Reached if the roll equals the total.
  return gifts.back().relationID;
}

// Both return the name of what they gave, or null.

const std::string* GiveProperty(Knapsack_Payment kind, const GiftWeights& gifts) {
  const int id = IdleAbout_GetTatgetID(gifts);
  const PropertyData* item = FindProperty(kind, id);
  if (!item) {
    LogError(Format("游手好闲技能添加背包物品 {0} 失败，请检查输入的ID是否有误", id));
    return nullptr;
  }
  Bag().Give(kind, *item);
  return &item->name;
}

const std::string* GiveCompany() {
  const auto& rows = Registry().m_IndustryController->m_IndustryTypes;
  GiftWeights gifts;
  for (const Industry_Type* row : rows) {
    const auto* gift = Registry().dicHeirloomIdleAboutData_company.Find(row->m_Data.ID);
    // Only shown industries in the create state that have a gift row take part.
    if (gift && row->m_State == IndustryState::create && row->m_Data.tag_show) gifts.push_back(*gift);
  }
  const int id = IdleAbout_GetTatgetID(gifts);
  for (Industry_Type* row : rows) {
    // With no candidates the id is 0, which falls through to the warning as long as no industry
    // has that ID.
    if (row->m_Data.ID != id) continue;
    ThePlayer().BuyIndustry(row->IndusTypeNo, kGiftShares, row->currentPrice, IndustryState::create, true);
    row->UpdateIndustryCountUI();
    return &row->m_Data.name;
  }
  LogWarning("no industry is left for the heirloom to give");
  return nullptr;
}

}  // namespace

void HintForTreasure_IdleAbout::IdleAbout_GetCar() {
  Close("tx_code_heirloomIdleAboutGetCar",
        GiveProperty(Knapsack_Payment::Car, Registry().listHeirloomIdleAboutData_car));
}

void HintForTreasure_IdleAbout::IdleAbout_GetHouse() {
  Close("tx_code_heirloomIdleAboutGetHouse",
        GiveProperty(Knapsack_Payment::DwellingHouse, Registry().listHeirloomIdleAboutData_house));
}

void HintForTreasure_IdleAbout::IdleAbout_GetCompany() { Close("tx_code_heirloomIdleAboutGetCompany", GiveCompany()); }

void HintForTreasure_IdleAbout::Close(const char* messageKey, const std::string* giftName) {
  Hide();
  if (giftName) {
    tag_IdleAboutInit = true;
    Hints().ShowOtherInformEventHint(Tr(messageKey, *giftName), true);
  }
  // Called without a gift as well, or the queue would stop here.
  Hints().ShowHintText();
}

}  // namespace qianfan
