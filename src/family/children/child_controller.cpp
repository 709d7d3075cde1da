/*
 * Keeps the children of one life and carries the yearly turn to them. CheckPregnancy adds newborns
 * to allChilds and hands them over for naming, and SetUI gives them the rows without which they do
 * not age. As a list, allChilds leaves its elements in place while others are added, which the
 * pointers and references held by parents and rows rely on. The cost methods add up the yearly
 * upbringing, to be weighed against the player's wealth.
 */
#include "family/children/child_controller.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "core/hints/game_hint_controller.h"
#include "core/life/ui_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/bag/knapsack_controller.h"
#include "engine/base/text.h"
#include "engine/host/host.h"
#include "family/partners/knapsack_show_fere.h"
#include "foundation/language/language_package.h"
#include "foundation/profile/player_prfs_tools.h"

namespace qianfan {
namespace {

constexpr int kChildLimit = 3;
constexpr int kTwinPercent = 5;

}  // namespace

bool ChildController::AtChildLimit() const {
  return std::ssize(allChilds) >= (ThePlayer().tag_upChildrenCount ? ThePlayer().childrenHighestLimit : kChildLimit);
}

// Twins may take the family one over the limit.
void ChildController::CheckPregnancy() {
  if (!std::exchange(ThePlayer().m_KnapsackShowFere->tag_pregnancy, false)) return;
  std::vector<Child*> newborns(RandomInt(0, 100) < kTwinPercent ? 2 : 1);
  // By now the pregnancy is used up, even if the limit prevents the birth.
  if (AtChildLimit()) return;
  for (Child*& newborn : newborns) {
    newborn = &allChilds.emplace_back();
    newborn->Init();
  }
  m_SetChildName.SetWriteNameUI(newborns);
  Hints().ShowSetChildNameEventHint();
}

void ChildController::NextYear() {
  for (Child& child : allChilds) child.NextYear();
}

// A child who has left home still counts with its last step.
Money ChildController::GetAllOtherChildrenGrowUpCost(const Child* child) const {
  Money cost = 0;
  for (const Child& other : allChilds) {
    if (&other != child) cost = SatAdd(cost, other.CurCost());
  }
  return cost;
}

bool ChildController::CanGrowUpAllChildren() const {
  const Money cost = GetAllOtherChildrenGrowUpCost(nullptr);
  // A cost of 0 passes even when the player's wealth is negative.
  return cost == 0 || ThePlayer().GetTotalMoney() >= cost;
}

void ChildController::BecomePoorestGrowUp(const std::string& text) {
  for (Child& child : allChilds) {
    // A child without rows is passed over; it has not yet left step 0, the cheapest.
    if (child.tag_createUI()) child.m_ChildMsgItem_Pre->BecomePoorestGrowUp();
  }
  Hints().ShowOtherInformEventHint(text, false);
  ShowRedPoints();
}

Money ChildController::GetHighestChildAsset() const {
  Money highest = 0;
  for (const Child& child : allChilds) highest = std::max(highest, child.asset);
  return highest;
}

void ChildController::SetUI() {
  objNoChild.SetActive(allChilds.empty());
  std::vector<ChildEntry*> added;
  for (Child& child : allChilds) {
    if (child.tag_createUI()) {
      child.m_ChildMsgItem_Pre->UpdateGrowUpMoney();
      child.m_ChildMsgItem_Pre->RefreshMsg();
      continue;
    }
    ChildEntry& entry = *added.emplace_back(&tfContent.Add(child, *this));
    child.m_ChildItem_Pre = &entry.head;
    child.m_ChildMsgItem_Pre = &entry.details;
  }
  // Going from last to first keeps the order of birth among the new: B and C, added to an older A,
  // end up as B, C, A.
  for (ChildEntry* entry : added | std::views::reverse) tfContent.MoveToFront(*entry);
}

void ChildController::ShowRedPoints() { Bag().tabChildren.MarkNew(); }

void ChildController::ShowOnlyOneMsg(const Child& child) {
  Sound().PlayOnClickButtonSound();
  // Every row is set anew, and the clicked one opens only if it was closed, so a second click
  // closes it.
  for (ChildEntry* entry : tfContent) entry->SetOpen(&entry->head == child.m_ChildItem_Pre && !entry->open());
}

void ChildController::ShowChildTab() {
  Registry().m_UIController->tabKnapsack.Invoke();
  Bag().tabChildren.Invoke();
  // At least one row must exist, so SetUI has to come before this.
  tfContent[0].head.Invoke();
  if (!Profile().tag_firstInChild) return;
  objChildGuid.Show();
  aniGuid.Play("Child_Guid");
}

void ChildController::CloseChildGuid() {
  Profile().tag_firstInChild = false;
  SaveProfile();
  objChildGuid.Hide();
}

void ChildController::ShowChildExplain() {
  objExplain.ShowText(WithAsciiCommas(LanguagePackage::instance->ChildExplain));
}

void ChildController::ResetData() {
  // The rows hold references to the children and therefore go first.
  tfContent.Clear();
  allChilds.clear();
  SetUI();
}

}  // namespace qianfan
