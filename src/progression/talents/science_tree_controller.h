#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/hints/popup.h"
#include "core/registry/game_data_controller.h"
#include "engine/base/ordered_map.h"
#include "foundation/toolkit/outline_tabs.h"
#include "progression/talents/family_influence_guid.h"
#include "progression/talents/goods_select.h"
#include "progression/talents/purse.h"
#include "progression/talents/science_leaf_button.h"
#include "progression/talents/science_tree_son_data.h"
#include "progression/talents/talent_summary.h"
#include "progression/talents/talent_tabs.h"

namespace qianfan {

// The talent panel, with the science tree on its first tab. It also shows the messages of its other tabs and of the
// store.
class ScienceTreeController : public Page {
 public:
  explicit ScienceTreeController(Node* parent) : Page(parent, "TalentPanel") {}

  // Builds and links the tree, once in a run.
  void CreateTree();
  // Applies every talent to the life that is beginning.
  void ActScienceTree();
  // Refunds all talents if the profile's belong to another version of the tree.
  static void ReturnPoint();
  static int GetScienceTreeUnlockCount();

  // Shows one pending step: a message, then a shortage, then the store. Closing a message calls it again.
  void ShowHit();
  // Each of these three queues its steps and calls ShowHit.
  void Tell(std::string message);
  void TellNotEnoughPoints();
  void TellNotEnoughDiamonds();
  void ResetOpenStoreTag() { tag_ShowStore = false; }

  bool FamilyInfluenceUnlocked() const;
  bool HeirloomUnlocked() const;
  // The same for a tab that has been pressed: they click, and say why it stays shut.
  bool ShowFamilyInfluence();
  bool ShowHeirloom();
  // From the store to the heirloom tab.
  void ShowHeirloomTab();

  // The title menu's counters.
  static void ShowSciencePoint();
  static void ShowDiamond();

  // For testing by hand
  static void TestAddScienceTreePoint(int Num);
  static void TestAddDiamond(int Num);
  static void TestClearScienceTreePoint();
  static void TestClearDiamond();
  bool tag_testInfluence = false;
  bool tag_testHeirloom = false;

  int unlockInfluenceLv = 12;
  int unlockHeirloomLv = 16;

  std::deque<std::string> listOtherMsg;  // rich text
  bool tag_NotEnough = false;
  bool tag_NotEnough_diamond = false;
  bool tag_ShowStore = false;
  TabType_OutLine tabType = TabType_OutLine::None;

  bool tag_showGuid = false;  // the next opening shows the way to the first talent
  bool tag_showFamilyInfluenceGuid = false;
  bool tag_showHeirloomGuid = false;
  TabGuide* m_HeirloomGuid = nullptr;

  Node objTreePage{this, "ScienceTreePage"};
  FamilyInfluenceController m_FamilyInfluenceController{this};
  GoodsSelect m_GoodsSelect{this};
  // The heirlooms put their list on it.
  Node objHeirloomPage{this, "HeirloomPage", kHidden};
  TalentSummary objSummaryPage{this};

  ScienceTreeTabBtnController m_ScienceTreeTabBtnController{this, "tabs"};
  Tab_ScienceTree TreeTab{&m_ScienceTreeTabBtnController, "tabTree", objTreePage};
  Tab_Influence InfluenceTab{&m_ScienceTreeTabBtnController, "tabInfluence", m_FamilyInfluenceController};
  Tab_GoodsSelect InfluenceMarkTab{&m_ScienceTreeTabBtnController, "tabGoods", m_GoodsSelect};
  Tab_Heirloom HeirloomTab{&m_ScienceTreeTabBtnController, "tabHeirloom", objHeirloomPage};
  Tab_Summary SummaryTab{&m_ScienceTreeTabBtnController, "tabSummary", objSummaryPage};

 private:
  using Chain = ui::List<ScienceLeafButton>;

  void OnActivate() override;
  void OnFrame(float seconds) override;
  void OnClickClose() override { CloseTalent(); }
  void CloseTalent();

  void CreateChain(const std::vector<ScienceTreeSonData*>& leaves);
  void ShowSkillMsg(ScienceTreeSonData& stSon);
  void Pay();
  void LearnNextLevel(ScienceTreeSonData& leaf);
  void Cancel();

  bool Admit(bool unlocked, const std::string& refusal);
  void CheckUnlockFamilyInfluence();
  void CheckUnlockHeirloom();
  void ShowFamilyLevel();
  void FollowGuid();
  static void SetGuidFinish();

  bool tag_InitTree = false;
  bool tag_SetLeafEvent = false;
  OrderedMap<int, std::vector<ScienceTreeSonData*>> dicAllTrees;  // by `treeFatherID`
  ScienceTreeSonData* curLeaf = nullptr;

  Purse purse{this};
  ui::Text txFamilyLevel{&objTreePage, "txFamilyLevel"};
  Node objFamilyiInfluenceLock{&InfluenceTab, "lock"};
  Node objFamilyiMarketLock{&InfluenceMarkTab, "lock"};
  Node objHeirloomLock{&HeirloomTab, "lock"};
  ui::List<Chain> tfContent{&objTreePage, "chains"};

  Dialog objCostTable{this, "TalentDetail"};
  ui::Image imgSkillIcon{&objCostTable, "imgIcon"};
  ui::Text txSkillName{&objCostTable, "txSkillName"};
  ui::Text txSkillProperty{&objCostTable, "txSkillProperty"};
  Node objCost{&objCostTable, "objCost"};
  ui::Text txSkillCost{&objCost, "txSkillCost"};
  ui::Button objCost_Ok{&objCost, "objCost_Ok", [this] { Pay(); }};
  ui::Button objCost_Cancel{&objCost, "close_Btn", Click([this] { Cancel(); })};
  ui::Button objCost_OnlyLook{&objCostTable, "btnOk", Click([this] { Cancel(); })};

  MessagePanel objHint{this, "objTalentHint", "info", [this] { ShowHit(); }};
  MessagePanel objAdTab{this, "objAdTab", "points", [this] { ShowHit(); }};

  Dialog objGuid{this, "ScienceTreeGuide"};
  ui::Button btnGuid{&objGuid, "btnGuid", Click([this] { FollowGuid(); })};
  FamilyInfluenceGuid m_FamilyInfluenceGuid{this, InfluenceTab, m_FamilyInfluenceController};
};

inline ScienceTreeController& TalentPanel() { return *Registry().m_ScienceTreeController; }

}  // namespace qianfan
