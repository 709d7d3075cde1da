/*
 * Maps each family influence item to the unlock it performs. GetSpecialEvent stores a function in
 * the item according to its ID; running it later changes the loaded tables or a limit in the
 * registry, and for goods the profile too. The unlocks set fixed values or raise a limit to a
 * given total, so running one again at the start of another life does no harm.
 */
#include "progression/talents/family_influence_special_event.h"

#include <algorithm>
#include <array>

#include "core/registry/game_data_controller.h"
#include "economy/economy_tables.h"
#include "economy/industry/industry_data.h"
#include "economy/market/item_data.h"
#include "economy/spending/spending_tables.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "family/partners/appointment_person.h"
#include "progression/talents/family_influence_item.h"
#include "progression/talents/saved_purchases.h"

namespace qianfan {
namespace {

using Unlocks = FamilyInfluenceSpecialEvent;

// The number in a function's name is the ID of the item it serves, and the argument is what it
// unlocks: item 1003 unlocks car 1005, not car 1003.
void UnlockGoods1001() { Unlocks::UnlockGoods(ItemName::Gouliang); }
void UnlockIndustry1002() { Unlocks::UnlockIndustry(IndustryName::ZhiYaoChang); }
void UnlockCar1003() { Unlocks::UnlockCar(1005); }
void UnlockHouse1004() { Unlocks::UnlockHouse(1009); }
void UnlockFere1005() { Unlocks::UnlockFere(3001); }
void UnlockGoods1006() { Unlocks::UnlockGoods(ItemName::Baobao); }
void UnlockIndustry1007() { Unlocks::UnlockIndustry(IndustryName::XinPianChang); }
void UnlockCar1008() { Unlocks::UnlockCar(1003); }
void UnlockHouse1009() { Unlocks::UnlockHouse(1005); }
void UnlockFere1010() { Unlocks::UnlockFere(3002); }
// The argument is the total to be allowed, not an addition to it.
void UnlockCreateMoreCompany1011() { Unlocks::UnlockCreateMoreCompany(2); }
void UnlockGoods1012() { Unlocks::UnlockGoods(ItemName::Wanju); }
void UnlockIndustry1013() { Unlocks::UnlockIndustry(IndustryName::RenGongZhiNeng); }
void UnlockCar1014() { Unlocks::UnlockCar(1001); }
void UnlockHouse1015() { Unlocks::UnlockHouse(1001); }
void UnlockCreateMoreBallTeam1016() { Unlocks::UnlockCreateMoreBallTeam(2); }
void UnlockFere1017() { Unlocks::UnlockFere(3003); }

// Finds a row by comparing one of its fields with the key and makes it visible. If several rows
// match, the first is taken; if none does, the table stays as it is.
template <class Row, class Key, class Field>
void ShowFirstRow(std::vector<Row>& rows, Key key, Field field) {
  const auto row = std::ranges::find(rows, key, field);
  if (row != rows.end()) row->tag_show = true;
}

}  // namespace

// Attaches the effect without running it, so items that have not been bought can be prepared too.
void FamilyInfluenceSpecialEvent::GetSpecialEvent(FamilyInfluenceItem& target) {
  constexpr int kFirstId = 1001;
  // Position decides the match: the entry at index i serves ID 1001 + i. New effects go at the
  // end, and a removed one would shift those after it.
  constexpr std::array kById{UnlockGoods1001,
                             UnlockIndustry1002,
                             UnlockCar1003,
                             UnlockHouse1004,
                             UnlockFere1005,
                             UnlockGoods1006,
                             UnlockIndustry1007,
                             UnlockCar1008,
                             UnlockHouse1009,
                             UnlockFere1010,
                             UnlockCreateMoreCompany1011,
                             UnlockGoods1012,
                             UnlockIndustry1013,
                             UnlockCar1014,
                             UnlockHouse1015,
                             UnlockCreateMoreBallTeam1016,
                             UnlockFere1017};
  // The 17 entries cover IDs 1001 to 1017: 1017 gives index 16, the last, and 1018 gives 17 and
  // falls through. The first test keeps smaller IDs from giving a negative index.
  if (target.ID >= kFirstId && target.ID - kFirstId < std::ssize(kById)) {
    target.delSpecialEvent = kById[target.ID - kFirstId];
  } else {
    // An unknown ID is logged when the effect is run, not here. The ID is captured by value, so
    // the message does not depend on the item still existing.
    target.delSpecialEvent = [ID = target.ID] { LogError(Format("不含有代号为 {0} 的家族势力方法", ID)); };
  }
}

// Goods are looked up by name, but their saved state goes by ID. Both copies are set, so the
// loaded table shows the unlock at once and the profile keeps it.
void FamilyInfluenceSpecialEvent::UnlockGoods(ItemName name) {
  const auto good = std::ranges::find(Registry().itemDatas, name, &ItemData::m_ItemName);
  if (good == Registry().itemDatas.end()) return;
  good->tag_unlock = true;
  EditGoodsState([&](GoodsStateList& saved) { FindGoodsState(saved, good->ID).tag_unlock = true; });
}

void FamilyInfluenceSpecialEvent::UnlockIndustry(IndustryName name) {
  ShowFirstRow(Registry().IndustryDatas, name, &IndustryData::m_IndustryName);
}

void FamilyInfluenceSpecialEvent::UnlockCar(int ID) {
  ShowFirstRow(Registry().Payment_Car_Datas, ID, &PropertyData::ID);
}

void FamilyInfluenceSpecialEvent::UnlockHouse(int ID) {
  ShowFirstRow(Registry().Payment_DwellingHouse_Datas, ID, &PropertyData::ID);
}

// Here unlocking clears a flag instead of setting one: the partner no longer counts as reserved
// for family influence.
void FamilyInfluenceSpecialEvent::UnlockFere(int ID) {
  if (const auto* partner = Registry().Appointment_Persons_Datas.Find(ID)) {
    (*partner)->tag_BelongFamilyInfluence = false;
  }
}

// The maximum keeps a higher limit: with 3 already allowed, a call with 2 leaves 3. It also keeps
// repeated calls from adding up.
void FamilyInfluenceSpecialEvent::UnlockCreateMoreCompany(int count) {
  Registry().allowCreateCompanyCount = std::max(Registry().allowCreateCompanyCount, count);
}

void FamilyInfluenceSpecialEvent::UnlockCreateMoreBallTeam(int count) {
  Registry().allowCreateBallTeamCount = std::max(Registry().allowCreateBallTeamCount, count);
}

}  // namespace qianfan
