/*
 * Runs the talent panel, from building the tree to selling levels and refunding them. CreateTree
 * links the registry's leaves into chains, and the later steps walk those chains from their first
 * leaf. A press on a leaf sets curLeaf and opens the detail dialog, whose Pay charges the points,
 * saves the level and then repeats the unlock checks. Messages, shortages and the way to the store
 * pass through flags that ShowHit consumes one step at a time.
 */
#include "progression/talents/science_tree_controller.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "core/hints/game_hint_controller.h"
#include "core/title/game_strart_controller.h"
#include "engine/base/text.h"
#include "foundation/effects/icon_gather_controller.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "online/ranked/qualifying_controller.h"
#include "progression/store/store_ctrl.h"
#include "progression/talents/saved_purchases.h"
#include "progression/talents/talent_tables.h"

namespace qianfan {
namespace {

constexpr int kGuideLeafMark = 1004;  // starting money

std::string DescribeLeaf(const ScienceTreeSonData& leaf) {
  // The order of the tests matters: a mastered leaf has to return before the last line, which
  // reads the value of the level after the current one.
  if (leaf.locked()) return leaf.ExplanationWithoutValue();
  const std::string value = leaf.ValueText(leaf.curLevel);
  // The text closes the colour, so that the unit after the value has it too.
  if (leaf.mastered()) return Tr("tx_code_ScienceMaxTip", leaf.ExplanationWith("<color=#CE0000FF>" + value));
  // A leaf at level 3 shows the value of level 3, an arrow and the value of level 4.
  return leaf.ExplanationWith("\n" + Colored(value + "→" + leaf.ValueText(leaf.curLevel + 1), "EE6D3AFF"));
}

void RefundLeaves(std::vector<ScienceTreeSonData>& leaves, ScienceTree_LeafRoot& saved) {
  for (ScienceTreeSonData& leaf : leaves) {
    // The clamp keeps the sum below inside the first kLevels costs, whatever number was saved.
    // Taking the level also removes the entry, so a second pass refunds nothing.
    const int level = std::clamp(TakeSavedLevel(saved, leaf.markID), 0, ScienceTreeSonData::kLevels);
    // Adds the costs of the levels that were bought: level 3 with costs 10, 20 and 30 returns 60,
    // and level 0 returns nothing.
    Profile().sciencePoint += std::reduce(leaf.listUpCost.begin(), leaf.listUpCost.begin() + level);
    leaf.ResetLevel();
  }
}

// Returns true the one time that the family level first opens a tab. It then stays open, even after a refund.
bool RecordUnlock(bool& recorded, int unlockLevel) {
  // The testing flags are not consulted, so a tab opened by them is not recorded as unlocked.
  if (recorded || Registry().familyLevel < unlockLevel) return false;
  recorded = true;
  SaveProfile();
  return true;
}

}  // namespace

void ScienceTreeController::OnActivate() {
  // The exchange uses the request up, so the guide appears for one opening only.
  objGuid.SetActive(std::exchange(tag_showGuid, false));
  CreateTree();
  ShowSciencePoint();
  ShowDiamond();
  m_ScienceTreeTabBtnController.ShowFirstBtn();
  CheckUnlockFamilyInfluence();
  CheckUnlockHeirloom();
  ShowFamilyLevel();
}

void ScienceTreeController::OnFrame(float /*seconds*/) {
  // The unlock checks only raise these flags; the guides start here, after the check has returned,
  // and once per flag.
  if (std::exchange(tag_showFamilyInfluenceGuid, false)) m_FamilyInfluenceGuid.ActGuid();
  if (std::exchange(tag_showHeirloomGuid, false) && m_HeirloomGuid) m_HeirloomGuid->ActGuid();
}

void ScienceTreeController::CloseTalent() {
  // The goods tab can keep the page open by returning false from its Close.
  if (m_GoodsSelect.Close()) Page::OnClickClose();
}

void ScienceTreeController::CreateTree() {
  if (std::exchange(tag_InitTree, true)) return;
  // The chains keep pointers into the registry's list, so that list must not be reallocated or
  // reordered afterwards. Its order is also the order of the leaves within a chain.
  for (ScienceTreeSonData& leaf : Registry().ScienceTree_Datas) dicAllTrees[leaf.treeFatherID].push_back(&leaf);
  for (const auto& [treeFatherID, leaves] : dicAllTrees) CreateChain(leaves);
}

void ScienceTreeController::CreateChain(const std::vector<ScienceTreeSonData*>& leaves) {
  Chain& chain = tfContent.Add("chain");
  ScienceTreeSonData* former = nullptr;
  for (ScienceTreeSonData* leaf : leaves) {
    leaf->objLeaf = &chain.Add(Click([this, leaf] { ShowSkillMsg(*leaf); }));
    leaf->formerLeaf = former;
    if (former) former->nextLeaf = leaf;
    former = leaf;
  }
  // Drawing waits until the whole chain is linked, because a leaf's look depends on both
  // neighbours. The call on the first leaf reaches the rest.
  leaves.front()->UpdateIcon();
}

void ScienceTreeController::ActScienceTree() {
  // Effects are bound before the first run, since calling an unbound one would throw. CreateTree
  // must have filled the chains by then; with no chains nothing is bound or run.
  if (!std::exchange(tag_SetLeafEvent, true)) {
    for (const auto& [treeFatherID, leaves] : dicAllTrees) leaves.front()->SetSpecialEvent();
  }
  for (const auto& [treeFatherID, leaves] : dicAllTrees) leaves.front()->ActSpecialEvent();
}

void ScienceTreeController::ReturnPoint() {
  if (Profile().scienceTreeVersion == Registry().scienceTreeVersion) return;
  // The points are credited inside the edit, so the save that removes the levels also stores the
  // refund.
  EditScienceTreeLevels([](ScienceTree_LeafRoot& saved) {
    // Leaves that were dropped from the tree are refunded as well, at the costs kept in their own
    // table.
    RefundLeaves(Registry().ScienceTree_DeleteLeaves_Datas, saved);
    RefundLeaves(Registry().ScienceTree_Datas, saved);
  });
}

int ScienceTreeController::GetScienceTreeUnlockCount() {
  // Counts talents with at least one level, not the levels: one at 5 and one at 1 make 2.
  const auto learnt = [](const ScienceTreeSonData& leaf) { return leaf.curLevel > 0; };
  return static_cast<int>(std::ranges::count_if(Registry().ScienceTree_Datas, learnt));
}

void ScienceTreeController::ShowSkillMsg(ScienceTreeSonData& stSon) {
  curLeaf = &stSon;
  // Only a leaf that is for sale gets the price and the buy button; a locked or mastered one can
  // just be read and dismissed.
  const bool forSale = !stSon.locked() && !stSon.mastered();
  objCost.SetActive(forSale);
  objCost_OnlyLook.SetActive(!forSale);
  objCostTable.SetLook(stSon.locked() ? "locked" : "");
  imgSkillIcon.SetSprite(Registry().m_IconGatherController->pictures[stSon.highIconPath]);
  txSkillName.SetText(stSon.name);
  txSkillProperty.SetRichText(DescribeLeaf(stSon));
  // The current level is the index of the next level's cost: a leaf at level 0 shows entry 0. A
  // mastered leaf could index past the end, hence the condition.
  if (forSale) txSkillCost.SetText(ToText(stSon.listUpCost[stSon.curLevel]));
  objCostTable.Show();
}

void ScienceTreeController::Pay() {
  // The reference is taken first because Cancel clears curLeaf. The dialog therefore closes
  // whether or not the purchase succeeds.
  ScienceTreeSonData& leaf = *curLeaf;
  Cancel();
  if (Profile().sciencePoint < leaf.listUpCost[leaf.curLevel]) return TellNotEnoughPoints();
  LearnNextLevel(leaf);
  Sound().PlayTalentUp();
  // Comes before the unlock checks, which compare the family level with their thresholds.
  SetFamilyLevel();
  ShowFamilyLevel();
  CheckUnlockHeirloom();
  Registry().m_QualifyingController->CheckUnlockQualifying();
  CheckUnlockFamilyInfluence();
  ShowSciencePoint();
}

void ScienceTreeController::LearnNextLevel(ScienceTreeSonData& leaf) {
  // The old level selects the cost before it is raised: going from 2 to 3 charges entry 2. The
  // charge precedes the edit so that the edit's save includes it.
  Profile().sciencePoint -= leaf.listUpCost[leaf.curLevel++];
  EditScienceTreeLevels([&](ScienceTree_LeafRoot& saved) { FindLeaf(saved, leaf.markID).curLevel = leaf.curLevel; });
  // The branch that leads to a leaf is drawn by the one before it.
  (leaf.formerLeaf ? *leaf.formerLeaf : leaf).UpdateIcon();
}

void ScienceTreeController::Cancel() {
  curLeaf = nullptr;
  objCostTable.Hide();
  objHint.Hide();
}

void ScienceTreeController::ShowHit() {
  // A shortage takes two passes: the first shows its text and clears its flag, and closing the
  // panel calls this again, which reaches the store flag below.
  if (!listOtherMsg.empty()) return objHint.ShowText(TakeFirst(listOtherMsg));
  if (std::exchange(tag_NotEnough, false)) {
    objAdTab.ShowText(Tr("tx_ui_talentShortOfPoints"));
    return Sound().PlayOnClickButtonFailedSound();
  }
  if (std::exchange(tag_NotEnough_diamond, false)) {
    objHint.ShowText(Tr("tx_code_heirloomNotEnoughDiamond"));
    return Sound().PlayOnClickButtonFailedSound();
  }
  objHint.Hide();
  if (!std::exchange(tag_ShowStore, false)) return;
  // Only a shortage of points opens the store from here; one of diamonds just ends with the detail
  // dialog hidden.
  if (tabType == TabType_OutLine::Talent) Registry().m_StoreCtrl->ShowStoreTalent();
  objCostTable.Hide();
}

void ScienceTreeController::Tell(std::string message) {
  listOtherMsg.push_back(std::move(message));
  ShowHit();
}

void ScienceTreeController::TellNotEnoughPoints() {
  tag_NotEnough = tag_ShowStore = true;
  tabType = TabType_OutLine::Talent;
  ShowHit();
}

void ScienceTreeController::TellNotEnoughDiamonds() {
  tag_NotEnough_diamond = tag_ShowStore = true;
  tabType = TabType_OutLine::Diamond;
  ShowHit();
}

bool ScienceTreeController::FamilyInfluenceUnlocked() const {
  return Registry().familyLevel >= unlockInfluenceLv || Profile().tag_unlockFamilyInfluence || tag_testInfluence;
}

bool ScienceTreeController::HeirloomUnlocked() const {
  return Registry().familyLevel >= unlockHeirloomLv || Profile().tag_unlockHeirloom || tag_testHeirloom;
}

bool ScienceTreeController::ShowFamilyInfluence() {
  return Admit(FamilyInfluenceUnlocked(), Tr("tx_code_unlockScienceInfluence"));
}

bool ScienceTreeController::ShowHeirloom() { return Admit(HeirloomUnlocked(), Tr("tx_code_unlockHeirloom")); }

bool ScienceTreeController::Admit(bool unlocked, const std::string& refusal) {
  // The click sounds for a refused press too.
  Sound().PlayOnClickButtonSound();
  if (!unlocked) objHint.ShowText(refusal);
  return unlocked;
}

void ScienceTreeController::CheckUnlockFamilyInfluence() {
  // One unlock governs two tabs, family influence and goods, so both locks change together.
  objFamilyiInfluenceLock.SetActive(!FamilyInfluenceUnlocked());
  objFamilyiMarketLock.SetActive(!FamilyInfluenceUnlocked());
  if (RecordUnlock(Profile().tag_unlockFamilyInfluence, unlockInfluenceLv)) tag_showFamilyInfluenceGuid = true;
}

void ScienceTreeController::CheckUnlockHeirloom() {
  objHeirloomLock.SetActive(!HeirloomUnlocked());
  if (RecordUnlock(Profile().tag_unlockHeirloom, unlockHeirloomLv)) tag_showHeirloomGuid = true;
}

void ScienceTreeController::ShowHeirloomTab() {
  // Must precede the tab choice: activation selects the first tab, which would replace the
  // heirloom tab if it ran later.
  Show();
  m_ScienceTreeTabBtnController.ShowCurTab(HeirloomTab);
  Registry().m_StoreCtrl->Hide();
}

void ScienceTreeController::ShowFamilyLevel() { txFamilyLevel.SetText(ToText(Registry().familyLevel)); }

void ScienceTreeController::ShowSciencePoint() { Registry().m_GameStrartController->ShowSciencePoint(); }

void ScienceTreeController::ShowDiamond() { Registry().m_GameStrartController->ShowDiamond(); }

void ScienceTreeController::FollowGuid() {
  objGuid.Hide();
  for (ScienceTreeSonData& leaf : Registry().ScienceTree_Datas) {
    // Without a leaf of this mark no detail opens, but the guide is still completed below.
    if (leaf.markID == kGuideLeafMark) ShowSkillMsg(leaf);
  }
  Registry().m_GameStrartController->SetStartBtnEnable();
  SetGuidFinish();
}

void ScienceTreeController::SetGuidFinish() {
  Profile().tag_scienceTreeGuid = true;
  SaveProfile();
}

void ScienceTreeController::TestAddScienceTreePoint(int Num) {
  Profile().sciencePoint += Num;
  SaveProfile();
  ShowSciencePoint();
}

void ScienceTreeController::TestAddDiamond(int Num) {
  Profile().diamond += Num;
  SaveProfile();
  ShowDiamond();
}

// Clearing adds the negated balance, so it shares the save and the redraw: 70 points get -70.
void ScienceTreeController::TestClearScienceTreePoint() { TestAddScienceTreePoint(-Profile().sciencePoint); }

void ScienceTreeController::TestClearDiamond() { TestAddDiamond(-Profile().diamond); }

}  // namespace qianfan
