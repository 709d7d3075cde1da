/*
 * Puts the game back after a settled life and returns to the title menu. BackToTitle calls
 * ResetData, which resets state held by the player, the registry and other controllers, partly
 * through small helpers that each cover one area. The title menu is prepared last, because a guide
 * may then narrow its buttons. All of this works on shared objects reached through Registry,
 * ThePlayer and the like, so the order of the calls matters.
 */
#include "company/bbc_controller.h"
#include "company/trade/bbc_ftrade_controller.h"
#include "core/hints/game_hint_controller.h"
#include "core/life/guid_controller.h"
#include "core/life/ui_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "core/registry/game_process_data.h"
#include "core/settlement/game_over_ui_controller.h"
#include "core/title/game_strart_controller.h"
#include "economy/bag/knapsack_controller.h"
#include "economy/market/seal_controller.h"
#include "economy/spending/payment_controller.h"
#include "economy/top_up/add_money.h"
#include "family/children/child_controller.h"
#include "family/partners/appointment_controller.h"
#include "family/partners/knapsack_show_fere.h"
#include "family/partners/payment_recreation_roll_fere.h"
#include "foundation/profile/player_prfs_tools.h"
#include "idle/on_hook_controller.h"
#include "online/leaderboards/top_controller.h"
#include "online/match/qualifying_settlement_controller.h"
#include "online/ranked/qualifying_controller.h"
#include "progression/challenge/challenge_controller.h"
#include "progression/talents/science_tree_controller.h"

namespace qianfan {
namespace {

void ResetPlayer() {
  Registry().nullFereWeight = 0;
  ThePlayer().ResetData();
}

void ResetGameScreen() {
  GameDataController& registry = Registry();
  Hints().ClearHintRecord();
  registry.tag_sellNotChooseGoods = true;
  registry.m_UIController->tag_keepAge = false;
  registry.m_UIController->objKeepAgeNextyear.Hide();
  GuidController::instance->closeGuid();
}

void ResetLeaderboard() {
  GameDataController& registry = Registry();
  registry.m_ChallengeController->RefreshUI();
  registry.m_TopController->tag_showChallenge = false;
  registry.tag_GameTopLoadFinished = false;
}

void ResetFamily() {
  ThePlayer().m_KnapsackShowFere->ResetData();
  Registry().m_AppointmentController->ResetData();
  ThePlayer().m_ChildController->ResetData();
}

void ResetSpending() {
  Registry().m_PaymentController->ClearPaymentTotalValues();
  Registry().m_Payment_Recreation_Gambling->ResetRoundNum();
  ThePlayer().m_Payment_Recreation_RollFere->ResetRoundNum();
}

// Sets the counts to their full values whatever is left of them, so unused ones do not add up from
// life to life.
void ResetFreeUses() {
  AddMoney::instance->SetUsesLeft(kMovieTimes);
  Registry().getPackRoomTime = kFreeRoomTimes;
  Registry().refeshShopTime = kShopRefreshTimes;
}

void CheckScienceTreeGuid() {
  // The flag is only read here; while it is unset, each return to the title asks for the guide
  // again.
  if (Profile().tag_scienceTreeGuid) return;
  Registry().m_GameStrartController->OnlySetScienceBtnON();
  TalentPanel().tag_showGuid = true;
}

void CheckOnHookGuid() {
  OnHookController& idle = Idle();
  // The lock is hidden in every case, even when the guide below is not due.
  idle.HideBtnMaskLock();
  // CheckHasEnoughPersons is asked last, only when the two flags before it leave the guide open.
  if (Profile().tag_onHookGuid || idle.tag_testIgnoreGuid || !idle.CheckHasEnoughPersons(true)) return;
  Registry().m_GameStrartController->OnlySetOnHookBtnON();
  Registry().m_GameStrartController->objOnHookGuid_out.Show();
  idle.tag_showGuid = true;
}

void PrepareTitleMenu() {
  GameDataController& registry = Registry();
  CheckScienceTreeGuid();
  CheckOnHookGuid();
  registry.tag_onMain = true;
  if (registry.tag_outside) Idle().m_OnHookOfflineIncome.GetOfflineIncomeForPause(registry.time_outside);
}

}  // namespace

void GameOverUIController::BackToTitle() {
  // The reset also prepares the title menu, so it comes before the menu is shown.
  ResetData();
  Hide();
  Registry().m_GameStrartController->Show();
}

// A life's state lives only in the scene, so whatever a life changes must be put back here.
void GameOverUIController::ResetData() {
  GameDataController& registry = Registry();
  registry.m_SealController->ResetADTime();
  Idle().CalExAddition();
  registry.m_BBC_FTradeController->ResetData();
  Ranked().m_QualifyingSettlementController.ResetData();
  ResetPlayer();
  ResetGameScreen();
  ResetLeaderboard();
  registry.m_GameStrartController->SetStartBtnEnable();  // a guide may lock it again below
  GameProcessData::Instance().ResetAllData();
  curRecordNum = -1;
  tag_ShowAllRecordFinished = false;
  Bag().ResetData();
  ResetFamily();
  ResetSpending();
  ResetFreeUses();
  registry.m_BBCController->Reset();
  PrepareTitleMenu();
}

}  // namespace qianfan
