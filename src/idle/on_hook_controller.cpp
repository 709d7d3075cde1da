/*
 * Runs the idle mode from loading to play. Init_Part1 looks for a running stage, and failing that
 * begins the first one or offers the next; Init_Part2 then builds the item views and may start the
 * clocks. The views are bound to records inside the current stage, so a change of curCheckPoint
 * needs RelateAndInitItem, and CalExAddition as well, because the stage is one factor of the
 * income. Opening the screen is separate: it checks the conditions, starts the clocks if they
 * still rest, and leaves the guide to a later frame.
 */
#include "idle/on_hook_controller.h"

#include <algorithm>
#include <array>

#include "core/hints/main_hint_controller.h"
#include "core/title/game_strart_controller.h"
#include "engine/base/thresholds.h"
#include "engine/host/host.h"
#include "family/partners/appointment_person.h"
#include "foundation/language/language_controller.h"
#include "foundation/numbers/money_format.h"
#include "foundation/profile/player_prfs_tools.h"
#include "idle/on_hook_tables.h"
#include "online/ranked/qualifying_controller.h"
#include "platform/ads/ad_manager.h"
#include "platform/plugins/global_tool.h"
#include "progression/achievements/achievement_controller.h"

namespace qianfan {
namespace {

constexpr std::string_view kFirstGuideKey = "IsFirst_InOnHook";

struct UpgradeStep {
  int levels;
  const char* caption;
  OnHookUpgradeSteppint_Type next;
};

// The array is indexed by the enum's value, so both must keep the same order; at() throws for a
// value outside it. None counts as one level, and its next is One.
const UpgradeStep& UpgradeStepOf(OnHookUpgradeSteppint_Type type) {
  using enum OnHookUpgradeSteppint_Type;
  static constexpr std::array<UpgradeStep, 5> kByType{{{1, "x 1", One},
                                                       {1, "x 1", Ten},
                                                       {10, "x 10", Hundred},
                                                       {100, "x 100", Max},
                                                       {OnHookController::kMaxStepping, "x Max", One}}};
  return kByType.at(static_cast<std::size_t>(type));
}

bool IsReachedAndIn(const OnHookCheckPoint& stage, OnHookCheckPoint_State state) {
  return stage.saveData.tag_unlock && stage.saveData.checkPointState == state;
}

}  // namespace

void OnHookController::OnCreate() {
  Registry().m_GameStrartController->btnOnHook.SetAction([this] { ShowOnHookSystem(); });
  screen.close_Btn.onClick.Add([this] { Save(); });

  Ads().Connect(AdKind::kDoubleOfflineIncome, [this] { m_OnHookOfflineIncome.OK_GetMulOfflineIncome_AD(); });
  Ads().Connect(AdKind::kOnHookMulTime, [this] { m_OnHookMulTime.AddMulTime_AD(); });
  Ads().Connect(AdKind::kEntrustKeepLv, [this] { m_OnHookEntrustIn.EntrustInReward_AD(); });
  Ads().Connect(AdKind::kTargetTimeIncome, [this] { m_OnHookTargetTimeIncome.GetDefaultMinutesIncome(); });
  Ads().Connect(AdKind::kTargetTimeSpeedUp, [this] { m_OnHookTargetTimeIncome.SpeedUp(); });
}

void OnHookController::OnFrame(float /*seconds*/) {
  // The exchange clears the request as it reads it, so one opening begins the guide once.
  if (std::exchange(tag_showGuid_delay, false)) ActGuid();
}

void OnHookController::Init_Part1() {
  if (tag_testFirstInOnHook) Test_SetFirstIn();
  curCheckPoint = nullptr;
  SetCalManList();
  m_OnHookMap.Init();
  HideBtnMaskLock();

  std::vector<OnHookCheckPoint>& stages = Registry().listOnHookCheckPoints;
  for (OnHookCheckPoint& stage : stages) {
    // No break: if several records were running, the last one would be taken.
    if (IsReachedAndIn(stage, OnHookCheckPoint_State::Running)) curCheckPoint = &stage;
  }
  if (std::ranges::none_of(stages, [](const auto& stage) { return stage.saveData.tag_unlock; })) BeginAtFirstStage();
  if (curCheckPoint) return Init_Part2(false);
  OfferNextStage();
  m_OnHookMap.ShowMap();
}

void OnHookController::SetCalManList() {
  using enum OnHookManager_Type;
  listCalManCost = {{Millionaire}, {Multimillionaire}, {Billionaire}};
  // The links point into the vector, so they are set only after all three elements are in place;
  // adding one later could move the elements and leave the links dangling.
  for (std::size_t i = 1; i < listCalManCost.size(); ++i) listCalManCost[i - 1].nextCal = &listCalManCost[i];
}

void OnHookController::BeginAtFirstStage() {
  if (Registry().listOnHookCheckPoints.empty()) return;
  curCheckPoint = &Registry().listOnHookCheckPoints.front();
  curCheckPoint->saveData.tag_unlock = true;
  curCheckPoint->saveData.checkPointState = OnHookCheckPoint_State::Running;
  // The second stage shows its price from the start; later ones get this mark when the stage
  // before them is unlocked on the map.
  if (OnHookCheckPoint* second = curCheckPoint->nextCheckPoint) second->saveData.tag_showUnlockMoney = true;
  Save();
  m_OnHookMap.UpdateMap();
}

// The count of stages left serves as the index of the next one, which holds while stages are left
// in list order: with two left, stages[2] is opened. When all are left, nothing remains to offer.
void OnHookController::OfferNextStage() {
  std::vector<OnHookCheckPoint>& stages = Registry().listOnHookCheckPoints;
  const auto left = std::ranges::count_if(
      stages, [](const OnHookCheckPoint& stage) { return IsReachedAndIn(stage, OnHookCheckPoint_State::Restart); });
  if (left >= std::ssize(stages)) return;
  stages[left].saveData.tag_unlock = true;
  stages[left].saveData.checkPointState = OnHookCheckPoint_State::Open;
  Save();
  m_OnHookMap.UpdateMap();
}

void OnHookController::Init_Part2(bool tag_ignoreOffIncome) {
  RelateAndInitItem();
  CalExAddition();
  // While this flag is set the clocks are not started here, and NoteOpening starts them when the
  // screen is opened.
  if (!tag_dontShowOfflineIncome) {
    // First, since the recorder overwrites the moment that the absence is counted from.
    if (!tag_ignoreOffIncome) m_OnHookOfflineIncome.GetOfflineIncome();
    StartCalculating();
  }
  ShowUpgradeStepping();
  m_OnHookManagerSelect.Init();
  tag_init = true;
  ShowOrHideEntrustBtn();
}

// Needs a current stage. The views are rebuilt only when the number of records differs; otherwise
// the same views move to the new stage's records. All are bound before the first Init, so by then
// no view refers to the former stage.
void OnHookController::RelateAndInitItem() {
  std::vector<OnHookItemSaveData>& records = curCheckPoint->saveData.listItemSaveData;
  if (listItems.size() != records.size()) CreateItems();
  for (std::size_t i = 0; i < records.size(); ++i) listItems[i].Bind(*curCheckPoint, records[i]);
  for (OnHookItem* item : listItems) {
    item->Init();
    // Fresh views must be started here, since the controller's own StartCalculating does nothing
    // once the flag is set.
    if (tag_startCalculating) item->StartCalculating();
  }
  imgStage.SetSprite(curCheckPoint->oriData.bgName);
  txStageName.SetText(curCheckPoint->oriData.name);
}

void OnHookController::CreateItems() {
  listCalculator.Clear();
  listItems.Clear();
  // Chains the items: the first gets null, and the later ones get the item before them.
  const OnHookItem* former = nullptr;
  while (listItems.size() < curCheckPoint->saveData.listItemSaveData.size()) {
    OnHookItem& item = listItems.Add(former);
    item.calculator = &listCalculator.Add(item);
    former = &item;
  }
}

void OnHookController::StartCalculating() {
  // Both loading and opening lead here, so only the first call may start the clocks.
  if (std::exchange(tag_startCalculating, true)) return;
  for (OnHookItem* item : listItems) item->StartCalculating();
  m_OnHookOfflineCalculator.StartCalculating();
}

void OnHookController::ShowOnHookSystem() {
  Ads().PerLoadAD(static_cast<int>(AdKind::kOnHookMulTime));
  GameStrartController& titleMenu = *Registry().m_GameStrartController;
  if (!titleMenu.CheckName()) return Sound().PlayOnClickButtonSound();
  if (!CheckHasEnoughPersons(false)) return;
  if (!Profile().tag_onHookGuid) tag_showGuid = true;
  NoteOpening();
  if (curCheckPoint) Achievements().OnHookFinishCheckPoint(curCheckPoint->oriData.checkPointType);
  MenuHints().ShowHintText();
  screen.Show();
  if (tag_showGuid) {
    tag_showGuid_delay = true;
    titleMenu.objOnHookGuid_out.Hide();
    titleMenu.SetStartBtnEnable();
    // The saved key keeps the point from being written again at later openings.
    if (Prefs().GetInt(kFirstGuideKey) == 0) {
      Prefs().SetInt(kFirstGuideKey, 1);
      GlobalTool::WritePoint(kFirstGuideKey);
    }
  }
  Sound().PlayOnClickButtonSound();
}

void OnHookController::NoteOpening() {
  // At the first opening the absence is counted from now, so the time before it does not count.
  // Later openings lift the block on the offline income instead.
  if (!std::exchange(Profile().tag_FirstTimeInOnHook, true)) {
    Profile().onHookFormerTime = DateTimeText(TheHost().clock.Now());
    SaveProfile();
  } else {
    tag_dontShowOfflineIncome = false;
  }
  StartCalculating();
}

bool OnHookController::CheckHasEnoughPersons(bool tag_ignoreHint) const {
  if (RichLives(Profile()) >= unlockPersonRequire) return true;
  if (!tag_ignoreHint) MenuHints().TellBad(Tr("tx_code_OnHookCantOpen", unlockPersonRequire));
  return false;
}

void OnHookController::HideBtnMaskLock() {
  Registry().m_GameStrartController->objOnHookLock.SetActive(!CheckHasEnoughPersons(true));
}

void OnHookController::ActGuid() {
  if (tag_testIgnoreGuid || !curCheckPoint) return;
  m_OnHookGuid.Begin();
}

void OnHookController::UnlockFere() {
  for (const OnHookCheckPoint& stage : Registry().listOnHookCheckPoints) {
    if (stage.saveData.tag_unlock && stage.fere) stage.fere->tag_BelongOnHook = false;
  }
}

// Multiplies the factors: with 4 for the stage, 1.5 for the grade, 2 for achievements and a
// running bonus of 5, the result is 12 * 5 = 60. A factor that does not apply is 1. A temporary
// stop leaves the former factors and texts as they were.
void OnHookController::CalExAddition() {
  if (tag_tempStop) return;
  checkPointAddition = curCheckPoint ? curCheckPoint->GetFormerAddition() : 1;
  qualifyingAddition = GetQualifyingAddition();
  achievementAddition = GetAchievementAddtion();
  mulTimeAddition = m_OnHookMulTime.MulTimeSurplus() > 0 ? mulTimeMul : 1;
  allExAddition = Finite<double>(AdditionWithoutMulTime() * mulTimeAddition);

  txCheckPointAddition.SetText(Tr("tx_code_OnHookCheckPointAddition", MoneyFormat::Default(checkPointAddition)));
  txQualifyingAddition.SetText(Tr("tx_code_OnHookQualifyingAddition", MoneyFormat::Default(qualifyingAddition)));
  txAchievementAddition.SetText(Tr("tx_code_OnHookAchievementAddition", MoneyFormat::Default(achievementAddition)));
  UpdateItemIncome();
}

double OnHookController::AdditionWithoutMulTime() const {
  return Finite<double>(checkPointAddition * qualifyingAddition * achievementAddition);
}

double OnHookController::GetQualifyingAddition() const {
  const QualifyingSmallLevel* grade = Registry().m_QualifyingController->curLv;
  const OnHookMultiple* row = grade ? Registry().dicOnHookMultipleForQualifying.Find(grade->ID) : nullptr;
  return row ? row->addition : 1;
}

double OnHookController::GetAchievementAddtion() const {
  const auto all = static_cast<float>(Registry().Achievement_Item_Datas.size());
  // In percent: 30 of 120 achievements give 25.
  const float share = static_cast<float>(Achievements().GetAchievementCount()) / all * 100;
  const OnHookMultiple* row =
      LastReached(Registry().listOnHookMultipleForAchievement, share, &OnHookMultiple::achievementJudge);
  return row ? row->addition : 1;
}

void OnHookController::UpdateItemIncome() {
  for (OnHookItem* item : listItems) item->UpdateIncomeText();
}

void OnHookController::UpdateItemButtons() {
  for (OnHookItem* item : listItems) item->UpdateUnlockAndUpgradeBg();
}

void OnHookController::UpdateUI() {
  if (!curCheckPoint) return;
  OnHookCheckPointSaveData& stage = curCheckPoint->saveData;
  txAsset.SetText("$" + MoneyFormat::Default(stage.income));
  // The lifetime income decides, so spending cannot delay the button. Once the flag is stored the
  // method ends here, which spares a save on later updates.
  if (stage.tag_showEntrustBtn || stage.AllIncome < dShowEntrust) return;
  stage.tag_showEntrustBtn = true;
  Save();
  ShowOrHideEntrustBtn();
}

void OnHookController::ShowOrHideEntrustBtn() {
  btnEntrust.SetActive(curCheckPoint && curCheckPoint->saveData.tag_showEntrustBtn);
}

// Cycles through 1, 10, 100 and the maximum, then back to 1. The number is renewed before the item
// buttons are updated, so that they meet the new step.
void OnHookController::ChangeUpgradeStepping() {
  curUpgradeStepping_Type = UpgradeStepOf(curUpgradeStepping_Type).next;
  UpdateUpgradeStepping();
  ShowUpgradeStepping();
  UpdateItemButtons();
}

void OnHookController::UpdateUpgradeStepping() { curUpgradeStepping = UpgradeStepOf(curUpgradeStepping_Type).levels; }

void OnHookController::ShowUpgradeStepping() {
  btnUpgradeStepping.SetLabel(UpgradeStepOf(curUpgradeStepping_Type).caption);
}

bool OnHookController::SpendDiamonds() {
  // Exactly 10 diamonds are enough and leave 0; with fewer, nothing is taken.
  if (Profile().diamond < kDiamondCost) {
    MenuHints().TellBad(Tr("tx_code_heirloomNotEnoughDiamond"));
    return false;
  }
  Profile().diamond -= kDiamondCost;
  Registry().m_GameStrartController->ShowDiamond();
  return true;
}

}  // namespace qianfan
