/*
 * Runs the title menu: it redraws the two balances every frame, keeps panels shut until the player
 * has a name, and starts normal and ranked lives. Both kinds of life go through BtnStartGame,
 * which checks the name, sets the mode and begins the opening; the caller then prepares the life
 * behind it. Locking goes through EnableOnly, so the guides and the fully locked state follow one
 * rule. Edits to profile fields made here are written back with SaveProfile.
 */
#include "core/title/game_strart_controller.h"

#include <algorithm>

#include "core/life/guid_controller.h"
#include "core/life/ui_controller.h"
#include "core/registry/game_data_controller.h"
#include "core/settlement/ranklist.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"
#include "foundation/loader/file_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "online/leaderboards/top_controller_for_menu.h"
#include "online/match/qualifying_msg_controller.h"
#include "online/match/qualifying_settlement_controller.h"
#include "online/match/ranked_frame.h"
#include "online/ranked/qualifying_controller.h"
#include "online/server/content_downloads.h"
#include "progression/achievements/achievement_show.h"
#include "progression/store/exchange_manager.h"
#include "progression/store/store_ctrl.h"
#include "progression/talents/science_tree_controller.h"

namespace qianfan {

// It is active from the start, to restore the profile, but has no size until the loading screen ends.
GameStrartController::GameStrartController(Node* parent) : Screen(parent, "TitleMenu", Layer::kTitle, kShown) {
  SetScale({0, 0});
}

void GameStrartController::OnCreate() {
  btnStart.SetWeighty();
  btnStart_qualifying.SetWeighty();
  objRewriteName.SetLook("rename");
  // These actions look up their targets at the click, so the screens need not exist yet when the
  // menu is created.
  btnTop.SetAction(Click([this] { Open(*TopControllerForMenu::instance); }));
  btnAchievement.SetAction(Click([this] { Open(*Registry().m_AchievementShow); }));
  btnStartStore.SetAction([] { Registry().m_StoreCtrl->ShowStore(); });
  btnStoreTalent.SetAction(Click([] { Registry().m_StoreCtrl->ShowStoreTalent(); }));
  btnAbout.SetAction(Click([] { ExchangeManager::instance->Show(); }));
  btnAbout.SetActive(FileController::instance->languageType == LanguageType::ChineseSimplified);
}

void GameStrartController::OnActivate() {
  // Goes first, since the sound flag and both balances below are read from the profile.
  PlayerPrfsTools::Instance().CreateLocalSelfDefaultData();
  CreateRanklistNPCData();
  Sound().ifplaySound = Profile().tag_Sound;
  menu.Show();
  ShowSciencePoint();
  ShowDiamond();
  StartTask(WatchForNewDay());
}

void GameStrartController::OnFirstFrame() {
  LoadVersion();
  SetStartBtnEnable();
}

void GameStrartController::LoadVersion() {
  StartTask(GetVisonMsg());
  StartTask(GetAboutMsg());
}

// Many screens above the menu spend and earn, and the settings have a sound switch of their own.
void GameStrartController::OnFrame(float /*seconds*/) {
  ShowSciencePoint();
  ShowDiamond();
  btnSound.SetSelected(Sound().ifplaySound);
}

void GameStrartController::ShowSciencePoint() {
  txPoint.SetText(ToText(Profile().sciencePoint));
  RefreshScienceButton();
}

void GameStrartController::RefreshScienceButton() {
  const int cheapest = GetMinSciencePoint();
  // Without the test for -1, a player with nothing left to buy would still see the mark, since
  // even a balance of 0 is above -1.
  tip_ScienceTree.SetActive(cheapest != -1 && Profile().sciencePoint >= cheapest);
}

int GameStrartController::GetMinSciencePoint() {
  int cheapest = -1;
  for (const ScienceTreeSonData& leaf : Registry().ScienceTree_Datas) {
    // curLevel is the index of the next level's cost, so a leaf whose level has reached the length
    // of its list has no next level. With costs {10, 20, 40}, a leaf at level 1 offers 20 and one
    // at level 3 is passed over.
    if (leaf.curLevel >= std::ssize(leaf.listUpCost)) continue;
    const int cost = leaf.listUpCost[leaf.curLevel];
    if (cheapest == -1 || cost < cheapest) cheapest = cost;
  }
  return cheapest;
}

void GameStrartController::ShowDiamond() { txDiamond.SetText(ToText(Profile().diamond)); }

void GameStrartController::SetStartBtnEnable() {
  // A guide that is no longer pending counts as completed, which also keeps BtnStartGame from
  // asking for the intro.
  if (!GuidController::IsPending()) isFirst = 1;
  // tag_jumpFirstGuid lifts only the lock: isFirst stays 0 while the guide is pending, so the
  // intro is still told.
  const bool guiding = isFirst == 0 && !tag_jumpFirstGuid;
  guidTouch_Obj.SetActive(guiding);
  if (guiding) return EnableOnly({&btnStart});
  for (Node* child : menu.children()) {
    if (auto* button = dynamic_cast<ui::Button*>(child)) button->SetInteractable(true);
  }
}

void GameStrartController::SetStartBtnUnenable() {
  const std::string& version = Profile().scienceTreeVersion;
  // An empty stored version gives no hint. InputFieldEnterEvent stores the current version along
  // with the name, so a new player is not told of a reset either.
  if (!version.empty() && version != Registry().scienceTreeVersion) objHint.ShowText(Tr("tx_code_resetPointTip"));
  // The empty list locks every button on the menu, except the talent button while its marker is
  // showing.
  EnableOnly({});
}

// The marker shown here also exempts the talent button from later calls of EnableOnly, until
// ShowScienceTree hides it again.
void GameStrartController::OnlySetScienceBtnON() {
  guidTouch_Obj.Hide();
  objScienceTreeGuid_out.Show();
  EnableOnly({&btnScienceTree});
}

// Sets each button one way or the other, so the result does not depend on what was locked before.
// Buttons are matched by address.
void GameStrartController::EnableOnly(std::initializer_list<const ui::Button*> buttons) {
  for (Node* child : menu.children()) {
    if (auto* button = dynamic_cast<ui::Button*>(child))
      button->SetInteractable(std::ranges::count(buttons, button) > 0);
  }
  // Another guide must not lock the button that this one points at.
  if (objScienceTreeGuid_out.active()) btnScienceTree.SetInteractable(true);
}

// Keeps checking while the task runs, so a day that turns with the menu open is noticed too. The
// wait comes first, so the first check is about a second after activation.
Task GameStrartController::WatchForNewDay() {
  while (true) {
    co_await Wait(1);
    CheckShareTime();
  }
}

void GameStrartController::CheckShareTime() {
  LocalSelfJsonData& profile = Profile();
  const DateTime today = Midnight(TheHost().clock.Now());
  const std::optional<DateTime> former = ParseDateTime(profile.shareFormerTime);
  // Dates are compared, not elapsed hours: after a reset on the 5th, even at 23:59, the difference
  // is 0 for the rest of that day and one full day as soon as it is the 6th. A stored date that
  // cannot be read counts as a new day; one that lies ahead of the clock resets nothing.
  if (former && today - *former < std::chrono::days(1)) return;
  profile.scienceTreeAdTime = 0;
  profile.shareTime = 0;
  profile.doublePointTimes = 0;
  profile.doublePointTimes_AD = 0;
  profile.OnHookSpeedUpTime = 0;
  // Stored along with the reset, so that the next check, a second later, returns early.
  profile.shareFormerTime = ShortDateText(today);
  SaveProfile();
}

bool GameStrartController::CheckName() {
  if (Profile().name.empty()) {
    objSetName.Show();
    return false;
  }
  Registry().tag_LocalSelfDataInit = true;
  return true;
}

void GameStrartController::Open(Node& panel) {
  if (CheckName()) panel.Show();
}

void GameStrartController::ShowScienceTree() {
  objScienceTreeGuid_out.Hide();
  Open(TalentPanel());
}

void GameStrartController::ShowConfirmUseScienceTree() {
  // The name is checked before the question, so that nobody confirms a life that BtnStartGame
  // would then refuse.
  if (CheckName()) objConfirmUseScienceTree.Ask(Tr("tx_ui_talentUseThem"), [this] { StartNormalGame(); });
}

void GameStrartController::InputFieldEnterEvent(const std::string& name) {
  Profile().name = name;
  Profile().tag_FirstTimeIn = true;
  Profile().scienceTreeVersion = Registry().scienceTreeVersion;
  SaveProfile();
  // Only the copy in the message is escaped; the profile keeps the name as it was received.
  objSetNameFinish.ShowText(Tr("tx_ui_nameSet", EscapeMarkup(name)));
}

void GameStrartController::RewriteName(const std::string& name) {
  Profile().name = Trim(name);
  SaveProfile();
  // The summary reads the name when it opens, and the rename starts from its own button, so the
  // new name has to be pushed to it.
  objSummary.ReshowName();
  objRewriteNameFinish.ShowText(Tr("tx_ui_nameChanged", EscapeMarkup(Profile().name)));
}

void GameStrartController::StartNormalGame() {
  if (!BtnStartGame(LifeMode::kNormal)) return;
  UIController& screen = *Registry().m_UIController;
  screen.OnClickBeginGame(true);
  screen.txAheadRetired = Tr("tx_ui_earlyOver");
}

void GameStrartController::StartQualifying() {
  if (!BtnStartGame(LifeMode::kRanked)) return;
  QualifyingController& ranked = Ranked();
  ranked.m_QualifyingMsgController.ShowMsg_Default();
  // curLv is dereferenced, so a current grade must be set before a ranked life can start.
  ranked.frame.SetQualfyingCorner(*ranked.curLv);
  ranked.m_QualifyingSettlementController.SubIntegralOnStarting();
  UIController& screen = *Registry().m_UIController;
  screen.OnClickBeginGame(true);
  screen.txAheadRetired = Tr("tx_code_QualifyingAheadOfScheduleWarning");
}

// Returns false before changing anything if there is no name. Otherwise it returns once the
// opening has begun, not when it has ended, which gives the callers time to set up the life.
bool GameStrartController::BtnStartGame(LifeMode mode) {
  if (!CheckName()) return false;
  UIController& screen = *Registry().m_UIController;
  screen.mode = mode;
  screen.identityController.SetActive(mode == LifeMode::kNormal);
  Ranked().frame.SetActive(mode == LifeMode::kRanked);
  menu.Hide();
  // The menu goes at once, but this screen stays until the opening ends and the lambda runs.
  // Setting isFirst there means the intro is not asked for again, and OnActivate brings the menu
  // back with the screen.
  opening.Play(isFirst == 0, [this] {
    isFirst = 1;
    Hide();
  });
  return true;
}

void GameStrartController::SetSound() { GameSettingManager::FlipSound(); }

void GameStrartController::SetLanguage() {
  // Any stored value other than "ch_sp" turns into "ch_sp".
  Profile().language = Profile().language == "ch_sp" ? "ch_td" : "ch_sp";
  SaveProfile();
}

void GameStrartController::ClearAllLocalData(bool tag_firstIn) {
  if (tag_firstIn) GuidController::Forget();
  PlayerPrfsTools::Instance().SaveUserData({});
}

void GameStrartController::CheckFirstIn() {
  if (Prefs().HasKey("NewMan")) return LogInfo("第二次进游戏");
  CreateRanklistNPCData();
  // Written after the NPC data is made, so a first run that breaks off earlier still counts as the
  // first next time.
  Prefs().SetInt("NewMan", 1);
  Prefs().Save();
  LogInfo("第一次进游戏");
}

}  // namespace qianfan
