#include "progression/talents/talent_tables.h"

#include <algorithm>

#include "core/registry/game_data_controller.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "foundation/tables/table.h"
#include "progression/talents/family_influence_controller.h"
#include "progression/talents/saved_purchases.h"
#include "progression/talents/science_tree_controller.h"

namespace qianfan {
namespace {

// Rows up to this ID are no longer offered. They stay in the tables so that what they cost can be refunded.
constexpr int kLastRetiredId = 1000;

ScienceTreeSonData ReadLeaf(const TableRow& row) {
  constexpr int kFirstValueColumn = 10;
  constexpr int kFirstCostColumn = 20;
  ScienceTreeSonData leaf{.ID = row.Int(0),
                          .name = row.Text(1),
                          .treeFatherID = row.Int(2),
                          .treeSonID = row.Int(3),
                          .explanation = WithLineBreaks(row.Text(4)),
                          .markID = row.Int(5),
                          .highIconPath = row.Text(7),
                          .maxLevel = std::min(row.Int(8), ScienceTreeSonData::kLevels),
                          .fieldType = row.Text(9)};
  leaf.treeID = ParseInt(Format("{0}{1}", leaf.treeFatherID, leaf.treeSonID)).value_or(0);
  for (int i = 0; i < ScienceTreeSonData::kLevels; ++i) {
    const int column = kFirstValueColumn + i;
    if (leaf.fieldType == "int") leaf.listLevelProperty.emplace_back(std::int64_t{row.Int(column)});
    if (leaf.fieldType == "long") leaf.listLevelProperty.emplace_back(row.Long(column));
    if (leaf.fieldType == "double") leaf.listLevelProperty.emplace_back(row.Double(column));
    leaf.listUpCost.push_back(row.Int(kFirstCostColumn + i));
  }
  return leaf;
}

void AddLeaf(const TableRow& row, ScienceTree_LeafRoot& saved) {
  GameDataController& registry = Registry();
  ScienceTreeSonData leaf = ReadLeaf(row);
  if (leaf.listLevelProperty.empty()) return row.Complain("fieldType is not int, long or double");
  leaf.curLevel = std::clamp(FindLeaf(saved, leaf.markID).curLevel, 0, ScienceTreeSonData::kLevels);
  if (leaf.ID <= kLastRetiredId) return registry.ScienceTree_DeleteLeaves_Datas.push_back(leaf);
  if (std::ranges::count(registry.ScienceTree_Datas, leaf.treeID, &ScienceTreeSonData::treeID) > 0) {
    return row.Complain("another talent has this place in the tree");
  }
  registry.ScienceTree_Datas.push_back(leaf);
}

FamilyInfluenceItem ReadInfluenceItem(const TableRow& row) {
  const bool isFere = row.Text(8) == "yes";
  return {.ID = row.Int(0),
          .markID = row.Int(1),
          .property = row.Text(2),
          .logic = row.Text(3),
          .name = row.Text(4),
          .cost = row.Int(5),
          .iconName = row.Text(6),
          .treeID = row.Int(7),
          .tag_isFere = isFere,
          .fereID = isFere ? row.Int(9) : 0};
}

}  // namespace

void LoadScienceTree_Data() {
  Registry().ScienceTree_Datas.clear();
  Registry().ScienceTree_DeleteLeaves_Datas.clear();
  EditScienceTreeLevels([](ScienceTree_LeafRoot& saved) {
    for (const TableRow& row : LoadTable("ScienceTree_data")) AddLeaf(row, saved);
  });
  ScienceTreeController::ReturnPoint();
  SetFamilyLevel();
}

void LoadFamilyInfluenceItemData() {
  auto& live = Registry().FamilyInfluenceItem_Data;
  auto& retired = Registry().FamilyInfluence_DeleteLeaves_Datas;
  live.clear();
  retired.clear();
  EditFamilyInfluenceLevels([&](FamilyInfluenceItem_Root& saved) {
    for (FamilyInfluenceItem& item : LoadRecords("FamilyInfluence_data", ReadInfluenceItem)) {
      item.curLevel = FindFamilyInfluenceLeaf(saved, item.markID).curLevel;
      (item.ID > kLastRetiredId ? live : retired).push_back(item);
    }
  });
  if (!live.empty()) live.back().tag_lastOne = true;
  FamilyInfluenceController::ReturnPoint();
}

void SetFamilyLevel() {
  Registry().familyLevel = 0;
  for (const ScienceTreeSonData& leaf : Registry().ScienceTree_Datas) Registry().familyLevel += leaf.curLevel;
}

}  // namespace qianfan
