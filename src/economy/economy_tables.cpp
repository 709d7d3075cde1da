/*
 * Loads the goods and the industries into the registry. Industries are read straight from their
 * table, while goods are also merged with the sale and unlock state in the profile, which is then
 * saved again. LoadItemData has a fixed order: collect the records, merge the state, and only then
 * publish pointers to them.
 */
#include "economy/economy_tables.h"

#include <algorithm>
#include <array>

#include "core/registry/game_data_controller.h"
#include "economy/industry/industry_data.h"
#include "economy/market/item_data.h"
#include "foundation/profile/player_prfs_tools.h"
#include "foundation/tables/table.h"

namespace qianfan {
namespace {

constexpr int kFirstId = 1001;

ItemName ItemNameOf(int id) {
  using enum ItemName;
  // The position gives the ID, so the order must follow the table: BTC is 1001 and Wanju 1011. An
  // ID outside that range, such as 1012, becomes Jade.
  constexpr std::array kByID{BTC, Phone, Goal, Car, White, Seeds, Domain, Jade, Gouliang, Baobao, Wanju};
  return id >= kFirstId && id - kFirstId < std::ssize(kByID) ? kByID[id - kFirstId] : Jade;
}

IndustryName IndustryNameOf(int id) {
  using enum IndustryName;
  // Ordered by ID in the same way, from Game at 1001 to RenGongZhiNeng at 1008; other IDs become
  // Game.
  constexpr std::array kByID{Game, Estate, Elec, Drink, Online, ZhiYaoChang, XinPianChang, RenGongZhiNeng};
  return id >= kFirstId && id - kFirstId < std::ssize(kByID) ? kByID[id - kFirstId] : Game;
}

ItemData ReadGood(const TableRow& row) {
  const int id = row.Int(12);
  return {.ID = id,
          .m_ItemName = ItemNameOf(id),
          .name = row.Text(0),
          .price_max = row.Int(1),
          .price_min = row.Int(2),
          .p_Normal = row.Int(3),
          .x_Normal = row.Float(4),
          .p_Low = row.Int(5),
          .x_Low = row.Float(6),
          .p_Height = row.Int(7),
          .x_Height = row.Float(8),
          .low_Text = row.Text(9),
          .height_Text = row.Text(10),
          .tag_default = row.Text(11) != "no",
          .iconName = row.Text(13),
          .txIntroduce = row.Text(14)};
}

// A fresh profile trades the default goods. For an older one, a good that is new in the table starts locked.
void MergeGoodsState(std::vector<ItemData>& goods) {
  // Empty when no state could be read, which is what marks a fresh profile below.
  const auto saved = ReadInnerJson<GoodsStateList>("goodsState", Profile().goodsState);
  GoodsStateList root = saved.value_or(GoodsStateList{});
  for (const ItemData& good : goods) {
    if (!saved && good.tag_default) root.listGoodsState.push_back({good.ID, true, true});
  }
  for (ItemData& good : goods) {
    // May append to the list, so the reference is used at once and not kept for the next good.
    const GoodsState& state = FindGoodsState(root, good.ID);
    good.tag_sell = state.tag_sell;
    good.tag_unlock = state.tag_unlock;
  }
  // Written back because the loops above may have added goods that the profile did not have.
  Profile().goodsState = ToJson(root);
  SaveProfile();
}

}  // namespace

GoodsState& FindGoodsState(GoodsStateList& root, int targetLeafID) {
  const auto found = std::ranges::find(root.listGoodsState, targetLeafID, &GoodsState::leafID);
  // The reference points into the list, and a later call that adds a good may invalidate it.
  if (found != root.listGoodsState.end()) return *found;
  return root.listGoodsState.emplace_back(GoodsState{targetLeafID, false, false});
}

void LoadItemData() {
  GameDataController& registry = Registry();
  registry.itemDatas.clear();
  for (const TableRow& row : LoadTable("item_data")) {
    ItemData good = ReadGood(row);
    // The ID is entered with a null pointer for now, because itemDatas may still move its records
    // as it grows.
    if (row.AddTo<int, ItemData*>(registry.itemSelectDatas, good.ID, nullptr)) registry.itemDatas.push_back(good);
  }
  MergeGoodsState(registry.itemDatas);
  // The list has its final size here, so the addresses hold until it is changed again.
  for (ItemData& good : registry.itemDatas) registry.itemSelectDatas[good.ID] = &good;
  registry.UpdateItemMidDatas();
  // Read after the update above, since it is the size of itemMidDatas.
  registry.goodsCount = static_cast<int>(registry.itemMidDatas.size());
}

void LoadIndustryData() {
  Registry().IndustryDatas = LoadRecords("industry_data", [](const TableRow& row) {
    const int id = row.Int(12);
    return IndustryData{.ID = id,
                        .m_IndustryName = IndustryNameOf(id),
                        .name = row.Text(0),
                        .income = row.Float(1),
                        .freezeTime = row.Int(2),
                        .basePrice = row.Float(3),
                        .stop_K = row.Float(4),
                        .sale_K = row.Float(5),
                        .start_K = row.Float(6),
                        .createCount = row.Int(7),
                        .F_Min = row.Float(8),
                        .F_Max = row.Float(9),
                        .price_Min_K = row.Float(10),
                        .tag_show = row.Text(11) != "no"};
  });
}

}  // namespace qianfan
