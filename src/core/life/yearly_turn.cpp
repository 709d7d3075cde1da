/*
 * Takes a running life forward by one year and closes it when it is over. OnClickNextYear settles
 * the retirement offer and the age first, then runs family, money, health, messages and closing
 * records in a fixed order. The stages return nothing to each other: they pass results on through
 * ThePlayer(), Registry() and Hints(), so each one works on what the earlier ones have written.
 * Retiring at the age limit and retiring early both end in Settle.
 */
#include <utility>

#include "company/bbc_controller.h"
#include "company/trade/bbc_ftrade_controller.h"
#include "core/hints/game_hint_controller.h"
#include "core/life/guid_controller.h"
#include "core/life/ui_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "core/settlement/game_over_ui_controller.h"
#include "economy/daily_events/daily_event_controller.h"
#include "economy/industry/industry_controller.h"
#include "economy/market/pack_control.h"
#include "economy/market/shop_controller.h"
#include "economy/top_up/watch_ad_add_money_new.h"
#include "family/children/child_controller.h"
#include "family/partners/encounters.h"
#include "family/partners/knapsack_show_fere.h"
#include "family/reunion/classmates_reunion_controller.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "foundation/toolkit/button_controller.h"
#include "online/match/qualifying_msg_controller.h"
#include "online/match/qualifying_settlement_controller.h"
#include "online/ranked/qualifying_controller.h"
#include "progression/achievements/achievement_controller.h"
#include "progression/challenge/challenge_controller.h"
#include "progression/heirlooms/heirloom_special_event.h"

namespace qianfan {
namespace {

// Held against the whole wealth from GetTotalMoney, not the cash alone, as are the challenge's and
// the parent's amounts.
constexpr Money kIndustryGuideWealth = 1'000'000;
constexpr Money kChallengeWealth = 200'000'000;
constexpr Money kChildFortune = 100'000'000;
constexpr Money kParentFortune = 2'000'000;

void RunFamilyYear() {
  Player& player = ThePlayer();
  player.m_KnapsackShowFere->UpdateData();
  player.m_ChildController->CheckPregnancy();
  player.m_ChildController->NextYear();
}

void CheckClassmatesReunion() {
  if (Hints().m_ClassmatesReunionController->IsDue()) Hints().ShowClassmatesReunion();
}

void CheckChallenge() {
  if (ThePlayer().GetTotalMoney() < kChallengeWealth) return;
  // The exchange hands back the old value while setting the flag, so the hint appears on the first
  // turn at this wealth and not again while the flag stands.
  if (std::exchange(Registry().m_UIController->showChallenge, true)) return;
  Hints().ShowStartChallengeEventHint(Tr("tx_code_hearChallengeTip"));
}

// For the achievement of a child who makes a fortune while its parent never has.
void CheckPoorFamilyBestChildCondition() {
  Player& player = ThePlayer();
  // The child is tested first: in a year when a child has 100,000,000 and the parent 5,000,000,
  // only the child's flag is set. The parent's flag can still have been set in an earlier year.
  if (player.m_ChildController->GetHighestChildAsset() >= kChildFortune) {
    player.tag_childOwnHundredMillion = true;
  } else if (player.GetTotalMoney() >= kParentFortune) {
    player.tag_aheadRich = true;
  }
}

}  // namespace

void UIController::OnClickNextYear() {
  if (!Registry().isGameStart) return;
  if (GuidController::IsPending()) GuidController::instance->closeGuid();
  if (OfferRetirement()) return;

  AdvanceAge();
  Hints().Init();
  // The snapshot must precede this year's gains and losses, because UpdateCurrentTotalMoney later
  // divides the new wealth by it.
  ThePlayer().UpdateLastTotalMoney();
  if (Registry().year > ThePlayer().year_Max) return ReachRetirementAge();

  BeginYear();
  RunFamilyYear();
  RunEconomyYear();
  RunPersonalYear();
  QueueOccasions();
  ArmGuides();
  SaveProfile();
  Hints().ShowHintText();
  EndYear();
}

bool UIController::OfferRetirement() {
  // Stops the press before anything has moved. With tag_keepAge set the age will not pass the
  // limit this turn, so there is nothing to offer yet.
  if (Registry().year != ThePlayer().year_Max || ifChosead || tag_keepAge) return false;
  ifChosead = true;
  beforeGameOver_UI.Show();
  return true;
}

void UIController::AdvanceAge() {
  // The exchange uses the flag up, so it holds the age for a single turn. At 70 of 70 the age
  // stays 70, which is not past the limit, and a full year is played.
  if (std::exchange(tag_keepAge, false)) {
    Ranked().m_QualifyingMsgController.tag_keepAge = true;
    objKeepAgeNextyear.Hide();
  } else {
    ++Registry().year;
  }
}

void UIController::ReachRetirementAge() {
  // AdvanceAge has already gone one past the limit. The age is put back because GameOver compares
  // the two for equality, and because a ranked life that must go on waiting repeats this check at
  // the next press.
  Registry().year = ThePlayer().year_Max;
  DrawAges();
  if (mode == LifeMode::kNormal || Ranked().m_QualifyingMsgController.CheckAllRetireAge()) GameOver();
}

void UIController::BeginYear() {
  Player& player = ThePlayer();
  Hints().watchADAddMoneyNew->tag_hasTrig = false;
  player.tag_idleAbout = false;
  m_HeirloomSpecialEvent->IdleAbout();
  player.tag_ShowGoodsMsgYear = true;
  m_HeirloomSpecialEvent->ActEveryYearEvent();
  Registry().m_ChallengeController->RefreshUI();
}

// Incomes are paid at last year's prices; only then do the prices move.
void UIController::RunEconomyYear() {
  Player& player = ThePlayer();
  Registry().m_ShopCtrl->UpdateShop();
  ExtraAppointmentEventForEveryYear.Raise();
  player.UpdatePackTotalMoney();
  player.UpdateAllIndustryIncom();
  Registry().m_BBC_FTradeController->NextYear();
  Registry().m_BBCController->UpdateBBCIncome();
  player.UpdateAllIndustryBuyData();
  Registry().m_IndustryController->UpdateIndustryUI();
  player.UpdateTotalIndustryMoney();
  m_HeirloomSpecialEvent->HeirloomSkill_1006();
  Registry().m_BBCController->UpdateNextYear();
}

void UIController::RunPersonalYear() {
  Player& player = ThePlayer();
  player.TriggerReputationEvent();
  // Comes after the reputation event, so that its money counts in the swing, and before
  // UpdateillTime, which acts on the health lost here in the same year.
  player.UpdateCurrentTotalMoney();
  player.IncreseReputationForHavingIndustry();
  player.UpdateillTime();
  AppointmentSpecialEventForEveryYear.Raise();
  TryEncounterOfTheYear();
  ChildController& children = *player.m_ChildController;
  if (!children.CanGrowUpAllChildren()) children.BecomePoorestGrowUp(Tr("tx_code_NoMoneyForChild"));
}

void UIController::QueueOccasions() {
  dailyEventController->TriggerDailyEvent();
  CheckClassmatesReunion();
  Registry().m_BBCController->BBC_Button.CheckBBC();
  CheckChallenge();
}

void UIController::ArmGuides() {
  Hints().checkGuid = true;
  if (!Profile().tag_hasGuidIndustry && ThePlayer().GetTotalMoney() >= kIndustryGuideWealth) {
    Hints().tag_showGuidIndustry = true;
  }
}

// What is queued here comes up behind the message that is already showing.
void UIController::EndYear() {
  Player& player = ThePlayer();
  DrawAges();
  if (!Registry().isill) {
    Achievements().YoungAndPromising(Registry().year, player.GetTotalMoney());
    Achievements().BeFamousLateInLife(Registry().year, player.GetTotalMoney());
  }
  player.ClearListItemName();
  player.RecordByTotalMoney();
  CheckPoorFamilyBestChildCondition();
  // More than drawing: through UpdateHealthIcon it starts an illness if health has fallen to 0
  // since the yearly check.
  player.ShowIdleAboutIcon();
  if (mode == LifeMode::kRanked) Ranked().NextYear();
}

void UIController::DelayRetired() {
  // The limit has to rise before the turn: from 70 of 70 it becomes 75, so age 71 is played as a
  // normal year. As ifChosead is already set, no second offer comes at 75.
  ThePlayer().AddMaxYear(kExtraYears);
  OnClickNextYear();
}

void UIController::HasAD() {
  OnClickNextYear();
  notAD_Obj.Hide();
}

void UIController::NotAD() { notAD_Obj.ShowText(Tr("tx_code_hasntCinemaTip")); }

void UIController::GameOver() {
  Ranked().m_QualifyingSettlementController.tag_PlayFullGame = Registry().year == ThePlayer().year_Max;
  Settle();
}

void UIController::AheadRetired() {
  if (Registry().isGameStart) Settle();
}

void UIController::Settle() {
  // Wealth includes the goods in the warehouse, so it is noted down before the calls below end the
  // life and destroy the items.
  ThePlayer().gameOverMoney = ThePlayer().GetTotalMoney();
  Registry().GameOver();
  Registry().m_GameOverUIController->SetGameoverMsg();
  Registry().m_BBCController->BBC_Button.Withdraw();
  ButtonController::_instance->CloseAllButton();
  ThePlayer().m_Pack->DestroyItems();
}

}  // namespace qianfan
