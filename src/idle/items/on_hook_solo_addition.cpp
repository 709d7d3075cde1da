/*
 * Builds a fixed ladder of upgrades, restores which rungs were bought and deals the first suitable
 * ones out to ten rows. `Init` needs its order: the ladder has to exist before the saved flags are
 * copied onto it, and the rows before `ResetUI` fills them. A purchase marks its rung and calls
 * back here, which deals the rows anew and saves the ladder.
 */
#include "idle/items/on_hook_solo_addition.h"

#include <algorithm>

#include "foundation/numbers/money_format.h"
#include "foundation/profile/player_prfs_tools.h"
#include "idle/on_hook_controller.h"

namespace qianfan {
namespace {

constexpr int kLadderLength = 300;
constexpr int kItemsOnAStage = 10;
constexpr std::size_t kUpgradesOnOffer = 10;

}  // namespace

void OnHookSoloAddition::Init() {
  CreateDatas();
  MatchDatas();
  CreateSoloItems();
  ResetUI();
}

void OnHookSoloAddition::CreateDatas() {
  listSoloDatas.clear();
  for (int rung = 0; rung < kLadderLength; ++rung) {
    // The items take turns while the price exponent keeps rising: rung 23 serves item 3 with
    // exponent 23.
    listSoloDatas.push_back({.num = rung % kItemsOnAStage, .mul = static_cast<double>(rung)});
  }
}

void OnHookSoloAddition::MatchDatas() {
  if (Idle().tag_testResetSoloItemAddition) {
    for (OnHookItem* item : Idle().listItems) {
      item->saveData->soloAdditionMul = 1;
      item->UpdateIncomeText();
    }
    // Saves the fresh ladder, so the bought flags are cleared along with the multipliers.
    return SaveLadder();
  }
  const std::vector<OnHookSoloAdditionItemData>& saved = Profile().m_OnHookSoloItemDataState.listData;
  if (saved.empty()) return SaveLadder();
  // Flags are matched by position, so changing the order of the rungs would move purchases to
  // other upgrades. The smaller size bounds the loop if the lengths differ.
  for (std::size_t i = 0; i < std::min(saved.size(), listSoloDatas.size()); ++i) {
    listSoloDatas[i].tag_used = saved[i].tag_used;
  }
}

void OnHookSoloAddition::CreateSoloItems() {
  listSoloItems.Clear();
  while (listSoloItems.size() < kUpgradesOnOffer) listSoloItems.Add(*this);
}

void OnHookSoloAddition::ResetUI() {
  std::size_t offered = 0;
  for (OnHookSoloAdditionItemData& upgrade : listSoloDatas) {
    if (offered == listSoloItems.size()) break;
    // A stage with 8 items passes over the rungs for items 8 and 9.
    if (upgrade.tag_used || upgrade.num >= std::ssize(Idle().listItems)) continue;
    upgrade.tag_show = true;
    listSoloItems[offered++].Init(upgrade);
  }
  while (offered < listSoloItems.size()) listSoloItems[offered++].ResetData();
  UpdateUI();
}

void OnHookSoloAddition::ResetDatas() {
  for (OnHookSoloAdditionItemData& upgrade : listSoloDatas) upgrade.tag_used = upgrade.tag_show = false;
  ResetUI();
}

void OnHookSoloAddition::UpdateUI() {
  const OnHookCheckPoint* stage = Idle().curCheckPoint;
  // Without a current stage there is no purse to compare with.
  if (!stage) return;
  txAsset.SetText("$" + MoneyFormat::Default(stage->saveData.income));
  for (OnHookSoloAdditionItem* entry : listSoloItems) entry->JudgeUpgrade();
}

void OnHookSoloAddition::SaveLadder() const {
  Profile().m_OnHookSoloItemDataState.listData = listSoloDatas;
  Idle().Save();
}

}  // namespace qianfan
