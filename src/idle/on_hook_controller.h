#pragma once

#include <string_view>
#include <vector>

#include "core/hints/popup.h"
#include "core/registry/game_data_controller.h"
#include "foundation/language/write_explain.h"
#include "idle/income/m_tool.h"
#include "idle/income/on_hook_cal_manager_cost.h"
#include "idle/income/on_hook_entrust_in.h"
#include "idle/income/on_hook_mul_time.h"
#include "idle/income/on_hook_offline_calculator.h"
#include "idle/income/on_hook_offline_income.h"
#include "idle/income/on_hook_target_time_income.h"
#include "idle/items/on_hook_hint.h"
#include "idle/items/on_hook_item.h"
#include "idle/items/on_hook_item_calculator.h"
#include "idle/items/on_hook_manager_select.h"
#include "idle/items/on_hook_solo_addition.h"
#include "idle/on_hook_check_point.h"
#include "idle/on_hook_guid.h"
#include "idle/on_hook_map.h"
#include "idle/on_hook_update_ui.h"

namespace qianfan {

enum class OnHookUpgradeSteppint_Type { None, One, Ten, Hundred, Max };

// The idle mode: one stage at a time earns in real time, whatever the screen shows. Its money is a double that stops
// at the largest finite one, and never meets a life's money.
class OnHookController : public Component {
 public:
  static constexpr int kMaxStepping = -1;  // as many levels as the purse pays for
  static constexpr int kDiamondCost = 10;  // of whatever an ad would also give

  explicit OnHookController(Node* parent) : Component(parent, "OnHookController") {}

  // After loading: finds the stage that was being played.
  void Init_Part1();
  // Builds the items of the current stage and sets them going.
  void Init_Part2(bool tag_ignoreOffIncome);
  // Gives the item views to the current stage's records.
  void RelateAndInitItem();

  void ShowOnHookSystem();
  bool CheckHasEnoughPersons(bool tag_ignoreHint) const;
  int GetUnlockPersonRequire() const { return unlockPersonRequire; }
  void HideBtnMaskLock();
  // Lets the partners of the stages reached appear in lives.
  void UnlockFere();

  // Recomputes `allExAddition`, by which every income is multiplied.
  void CalExAddition();
  double AdditionWithoutMulTime() const;

  void UpdateUI();
  void UpdateItemButtons();
  void ShowOrHideEntrustBtn();

  // Saves the stages together with the moment up to which they have earned.
  void Save() { m_OnHookOfflineCalculator.Record(); }
  // Takes the diamonds, or tells the player that there are too few. The caller saves, along with what they bought.
  bool SpendDiamonds();

  void Test_SetFirstIn();
  void Test_ClearOnHookSyetem();
  void Test_ClearMulTime();
  void Test_AddCurCheckPointIncome(std::string_view amount);
  void Test_AddFamilyPerson(bool clear);
  void Test_ResetGuid();

  // Null while every stage that was reached has been left.
  OnHookCheckPoint* curCheckPoint = nullptr;
  double allExAddition = 1;
  int curUpgradeStepping = 1;
  std::vector<OnHookCalManagerCost> listCalManCost;
  bool tag_init = false;      // the item views exist
  bool tag_showGuid = false;  // the guide is due, or running

  double mulTimeMul = 5;
  int unlockPersonRequire = 2;  // lives that ended rich
  double dShowEntrust = 1e12;   // the lifetime income that reveals the entrust button
  bool tag_dontShowOfflineIncome = false;
  bool tag_tempStop = false;

  bool tag_testFirstInOnHook = false;
  bool tag_testResetManagerState = false;
  bool tag_testResetSoloItemAddition = false;
  bool tag_testReduceGoal = false;
  bool tag_testUpgrade = false;
  bool tag_testIgnoreGuid = false;

  Page screen{this, "IdleScreen"};
  ui::List<OnHookItem> listItems{&screen, "listItems"};
  ui::Button btnMulTime{&screen, "btnMulTime", Click([this] { m_OnHookMulTime.Show(); })};
  ui::Image imgMulTime{&btnMulTime, "imgMulTime"};
  ui::Button btnEntrust{&screen, "btnEntrust", Click([this] { m_OnHookEntrustIn.ShowEntrustTab(); }), kHidden};

  OnHookMap m_OnHookMap{&screen};
  OnHookManagerSelect m_OnHookManagerSelect{&screen};
  OnHookSoloAddition m_OnHookSoloAddition{&screen};
  OnHookMulTime m_OnHookMulTime{&screen};
  OnHookTargetTimeIncome m_OnHookTargetTimeIncome{&screen};
  OnHookEntrustIn m_OnHookEntrustIn{&screen};
  OnHookHint m_OnHookHint{&screen};
  OnHookGuid m_OnHookGuid{&screen};
  OnHookOfflineIncome m_OnHookOfflineIncome{this};
  OnHookOfflineCalculator m_OnHookOfflineCalculator{this};

 private:
  void OnCreate() override;
  void OnFrame(float seconds) override;

  void SetCalManList();
  void BeginAtFirstStage();
  void OfferNextStage();
  void CreateItems();
  void StartCalculating();
  void NoteOpening();
  void ActGuid();
  double GetQualifyingAddition() const;
  double GetAchievementAddtion() const;
  void UpdateItemIncome();
  void ChangeUpgradeStepping();
  void UpdateUpgradeStepping();
  void ShowUpgradeStepping();

  double checkPointAddition = 1;
  double qualifyingAddition = 1;
  double achievementAddition = 1;
  double mulTimeAddition = 1;
  OnHookUpgradeSteppint_Type curUpgradeStepping_Type = OnHookUpgradeSteppint_Type::One;
  bool tag_startCalculating = false;
  bool tag_showGuid_delay = false;

  // Not on the screen, so that they tick on while it is closed.
  ui::List<OnHookItemCalculator> listCalculator{this, "listCalculator"};
  MTool m_MTool{this};
  OnHookUpdateUI m_OnHookUpdateUI{&screen};

  ui::Image imgStage{&screen, "imgStage"};
  ui::Text txStageName{&screen, "txStageName"};
  ui::Text txAsset{&screen, "txAsset"};
  ui::Text txCheckPointAddition{&screen, "txCheckPointAddition"};
  ui::Text txQualifyingAddition{&screen, "txQualifyingAddition"};
  ui::Text txAchievementAddition{&screen, "txAchievementAddition"};
  ui::Button btnUpgradeStepping{&screen, "btnUpgradeStepping", Click([this] { ChangeUpgradeStepping(); })};
  ui::Button btnMap{&screen, "btnMap", Click([this] { m_OnHookMap.ShowMap(); })};
  ui::Button btnSolo{&screen, "btnSolo", Click([this] { m_OnHookSoloAddition.Show(); })};
  ui::Button btnTargetTime{&screen, "btnTargetTime", [this] { m_OnHookTargetTimeIncome.ShowTab(); }};
  ui::Button btnExplain{&screen, "btnExplain", Click([this] { objExplain.Show(); })};
  Popup objExplain{&screen, "IdleExplainDialog"};
  WriteOnHookExplain explanation{&objExplain, "explanation"};
};

inline OnHookController& Idle() { return *Registry().m_OnHookController; }

}  // namespace qianfan
