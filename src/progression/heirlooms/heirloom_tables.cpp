/*
 * Turns table rows into the heirloom records held by the registry: templates, kinds of property,
 * strengthening prices and idle gifts. Rows are read by column number, so the column order of the
 * tables must match the code. Loading the templates also updates the owned heirlooms in the
 * profile and saves them, so the profile must be loaded first.
 */
#include "progression/heirlooms/heirloom_tables.h"

#include "core/registry/game_data_controller.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "foundation/tables/table.h"
#include "progression/heirlooms/heirloom_treasure.h"

namespace qianfan {
namespace {

HeirloomTreasureData ReadTreasure(const TableRow& row) {
  HeirloomTreasureData treasure;
  treasure.ID = row.Int(0);
  treasure.name = row.Text(1);
  treasure.cost = row.Int(2);
  treasure.skillName = row.Text(3);
  treasure.skillMsg = row.Text(4);
  treasure.introduction = row.Text(5);
  treasure.iconName = row.Text(6);
  treasure.iconName_HighestLv = row.Text(7);
  // Column 8 is not read. Text other than exactly "yes" leaves the heirloom for sale in the store.
  treasure.tag_qualifyinReward = row.Text(9) == "yes";
  return treasure;
}

// One that the table no longer has stays as it was saved.
void RefreshFromTable(HeirloomTreasureData& owned) {
  const HeirloomTreasureData* row = Registry().m_HeirloomTreasureData.Find(owned.ID);
  if (!row) return;
  // The rolled properties and the choice are the player's own and are left alone.
  owned.name = row->name;
  owned.iconName = row->iconName;
  owned.iconName_HighestLv = row->iconName_HighestLv;
  owned.skillName = row->skillName;
  owned.skillMsg = row->skillMsg;
}

HeirloomPropertyType GetHeirloomPropertySort(int ID) {
  // The ID less 1000 is the enum value, so 1003 becomes 3; the enumerators' numbers must keep
  // matching the table.
  if (ID >= 1001 && ID <= 1008) return static_cast<HeirloomPropertyType>(ID - 1000);
  LogError(Format("没有ID为{0}的宝物属性", ID));
  return HeirloomPropertyType::None;
}

}  // namespace

void LoadHeirloomTreasureData() {
  auto& templates = Registry().m_HeirloomTreasureData;
  templates.clear();
  for (const TableRow& row : LoadTable("heirloom_treasure_data")) row.AddTo(templates, row.Int(0), ReadTreasure(row));
  // The templates must be complete by now, as each owned heirloom is looked up in them by its ID.
  for (HeirloomTreasureData& owned : OwnedHeirlooms()) RefreshFromTable(owned);
  WriteHeirloomTreasureData();
}

void LoadHeirloomPropertyData() {
  auto& kinds = Registry().m_HeirloomPropertyData;
  kinds.clear();
  for (const TableRow& row : LoadTable("heirloom_property_data")) {
    const HeirloomPropertyType type = GetHeirloomPropertySort(row.Int(0));
    row.AddTo(kinds, type,
              HeirloomPropertyData{.ID = row.Int(0),
                                   .type = type,
                                   .introduction = row.Text(1),
                                   .copper = {row.Int(2), row.Int(3)},
                                   .silver = {row.Int(4), row.Int(5)},
                                   .gold = {row.Int(6), row.Int(7)},
                                   .prefix = row.Text(8),
                                   .suffix = row.Text(9),
                                   .weight = row.Int(10),
                                   .coefficient = row.Double(11)});
  }
}

void LoadHeirloomStrengthenCostData() {
  // The row order matters: the row at index n prices the property bought when the heirloom already
  // has n.
  Registry().m_HeirloomStrengthenCostData = LoadRecords("heirloom_strengthenCost_data", [](const TableRow& row) {
    return HeirloomStrengthenCostData{
        .ID = row.Int(0), .level = row.Int(1), .talentCost = row.Int(2), .diamondCost = row.Int(3)};
  });
}

void LoadHeirloomIdleAboutItemWeightData() {
  GameDataController& registry = Registry();
  for (const TableRow& row : LoadTable("HeirloomIdleAboutItemWeight_data")) {
    const HeirloomIdleAboutItemWeightData gift{
        .ID = row.Int(0), .name = row.Text(1), .relationID = row.Int(2), .weight = row.Float(3)};
    // The ID picks the list: 1005 is a car, 2005 a house, 3005 a company. The bounds are
    // exclusive, so 2000 itself goes into none.
    if (gift.ID > 1000 && gift.ID < 2000) registry.listHeirloomIdleAboutData_car.push_back(gift);
    if (gift.ID > 2000 && gift.ID < 3000) registry.listHeirloomIdleAboutData_house.push_back(gift);
    // Keyed by relationID because the gift is later looked up by the industry's ID.
    if (gift.ID > 3000 && gift.ID < 4000) row.AddTo(registry.dicHeirloomIdleAboutData_company, gift.relationID, gift);
  }
}

}  // namespace qianfan
