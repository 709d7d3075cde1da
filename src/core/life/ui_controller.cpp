/*
 * Runs the main screen of a life: it starts the life in stages, draws its figures and handles a
 * request to close. `BeginGame` goes through the stages as a task with pauses between them, and
 * their order matters because later stages use what earlier ones set up. `isGameStart` divides the
 * two states: until it is set, `DrawNumbers` draws nothing and closing needs no question.
 * `current_Money` holds the last amount drawn, against which a rise is noticed.
 */
#include "core/life/ui_controller.h"

#include "company/bbc_controller.h"
#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/bag/knapsack_controller.h"
#include "economy/industry/industry_controller.h"
#include "economy/market/shop_controller.h"
#include "economy/spending/payment_controller.h"
#include "engine/base/format.h"
#include "engine/host/host.h"
#include "family/partners/appointment_controller.h"
#include "family/partners/payment_recreation_roll_fere.h"
#include "family/partners/roster.h"
#include "family/reunion/classmates_reunion_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "foundation/toolkit/button_controller.h"
#include "idle/on_hook_controller.h"
#include "online/leaderboards/top_controller.h"
#include "online/ranked/qualifying_controller.h"
#include "online/server/net_manager.h"
#include "progression/challenge/challenge_controller.h"
#include "progression/heirlooms/heirloom_special_event.h"
#include "progression/talents/science_tree_controller.h"

namespace qianfan {
namespace {

constexpr float kStepPause = 0.1f;

}  // namespace

void UIController::OnCreate() {
  m_moneyChangeAni.Define("moneyChange", 0.3f);
  ChallengeAnimation.Define("Challenge_Button", 0.6f);
  for (ui::Button* button : {&btnNextYear, &btnAheadRetired, &btnCinema}) ButtonController::_instance->Add(*button);
  btnNextYear.SetWeighty();
  askAheadRetired.btnYes.SetWeighty();
  askToClose.btnYes.SetWeighty();
}

bool UIController::OnClosing() {
  if (!Registry().isGameStart) return true;
  // In a life the request is turned down and quitting is left to the yes button. A second request
  // while the question is open does not ask again.
  if (!askToClose.shown()) askToClose.Ask(Tr("tx_ui_closeMidLife"), [] { TheHost().desktop.Quit(); });
  return false;
}

Task UIController::Wire() {
  co_await Wait(2);
  ui_obj.Show();
  co_await Wait(kStepPause);
  NetManager::instance->InitNet();
}

void UIController::DrawNumbers() {
  if (!Registry().isGameStart) return;
  Player& player = ThePlayer();
  money_UI.SetText(N0(player.money));
  // This compares with the amount last drawn, so it must come before the update below. Going from
  // 500 to 800 plays the animation; falling to 300 does not, but a later 400 counts as a rise
  // again.
  if (player.money > current_Money) m_moneyChangeAni.Play("moneyChange");
  current_Money = player.money;
  totalMoney_UI.SetText(N0(player.GetTotalMoney()));
  health_UI.SetText(ToText(player.health));
  reputation_UI.SetText(ToText(player.reputation));
  DrawAges();
}

void UIController::DrawAges() {
  constexpr int kForeverYoung = 18;
  // `poet` is null unless the spouse is of this kind. While `blYoung` holds, both ages read 18,
  // but only on the screen: the registry's year and the player's maximum are untouched.
  const auto* poet = Spouse<Appointment_Ps_ArtisticYoungPeople>();
  const bool young = poet && poet->blYoung;
  yera_UI.SetText(ToText(young ? kForeverYoung : Registry().year));
  maxYera_UI.SetText(ToText(young ? kForeverYoung : ThePlayer().year_Max));
}

void UIController::ShowTop() {
  objTopRedPoint.Hide();
  Registry().m_TopController->Show();
}

// The look and the red point outlast the animation. `ShowTop` removes the point, while the look
// stays until `ResetScreen` clears it for the next life.
void UIController::PlayShowChallengeAnimation() {
  objTopButton.SetLook("challenge");
  objTopRedPoint.Show();
  ChallengeAnimation.Play("Challenge_Button");
}

void UIController::OnClickBeginGame(bool ifUseScienceTree) {
  // A tap is dropped until the local data is ready.
  if (!Registry().tag_LocalSelfDataInit) return;
  Registry().tag_onMain = false;
  StartTask(BeginGame(ifUseScienceTree));
}

// The stages spread over several frames, so the life has not begun when `OnClickBeginGame`
// returns. Code that needs a running life has to test `isGameStart`.
Task UIController::BeginGame(bool ifUseScienceTree) {
  co_await NextFrame();
  ResetScreen();
  co_await Wait(kStepPause);
  PrepareLifeState();
  co_await Wait(kStepPause);
  PreparePanels();
  co_await Wait(kStepPause);
  ApplyTalentsAndStart(ifUseScienceTree);
  co_await Wait(kStepPause);
  PrepareCompany();
}

void UIController::ResetScreen() {
  ifChosead = false;
  showChallenge = false;
  objTopButton.SetLook("");
  objTopRedPoint.Hide();
  tabs.ShowFirstBtn();
  Registry().m_BBCController->BBC_Button.Withdraw();
  TalentPanel().CreateTree();
}

// Family influence unlocks goods, so it comes before the market's list; the player's record needs the age reset.
void UIController::PrepareLifeState() {
  GameDataController& registry = Registry();
  registry.tag_MenuTopLoadFinished = false;
  registry.init();
  m_HeirloomSpecialEvent->Init();
  TalentPanel().m_FamilyInfluenceController.SetItemSpecialEvent();
  FamilyInfluenceController::ActItemSpecialEvent();
  registry.UpdateItemMidDatas();
  ButtonController::_instance->OpenAllButton();
  Idle().UnlockFere();
  ThePlayer().Init();
  identityController.Init(ThePlayer().m_Identity);
}

// The market, industry, spending and partner panels are set up before the heirloom events run, so
// those events meet panels already filled for this life.
void UIController::PreparePanels() {
  GameDataController& registry = Registry();
  registry.m_ShopCtrl->ResetADRefesh();
  registry.m_ShopCtrl->UpdateShop();
  registry.m_IndustryController->UpdateIndustryPanel();
  registry.m_PaymentController->Init();
  registry.m_PaymentController->SetButton();
  registry.m_AppointmentController->SetPersonItem();
  m_HeirloomSpecialEvent->GetOneMoreFere();
  m_HeirloomSpecialEvent->Goodluck();
  m_HeirloomSpecialEvent->IdleAbout();
  ThePlayer().m_Payment_Recreation_RollFere->SetData();
  Hints().m_ClassmatesReunionController->Init();
  m_HeirloomSpecialEvent->FixedEvent();
}

void UIController::ApplyTalentsAndStart(bool ifUseScienceTree) {
  Bag().KnapsackItemOnlyLeaveFirst();
  // Talents act before the ages are drawn and the starting money is recorded, so whatever they
  // change is already in those figures.
  if (ifUseScienceTree) TalentPanel().ActScienceTree();
  DrawAges();
  ThePlayer().RecordStartMoney();
  ThePlayer().RecordByTotalMoney();
  // Without this the first `DrawNumbers` would compare with the previous life: if that ended on
  // 200 and this one starts with 1000, the rise would be animated.
  current_Money = ThePlayer().money;
  if (!Registry().m_ChallengeController->tag_init) Registry().m_ChallengeController->Init();
  if (mode == LifeMode::kRanked) Ranked().InitMsg();
  // Set at the end of this stage, because `DrawNumbers` starts drawing and `RefusedOutsideLife`
  // stops refusing as soon as it is true.
  Registry().isGameStart = true;
}

// Runs one pause after `isGameStart` is set, so the life already counts as started here.
void UIController::PrepareCompany() {
  Registry().m_BBCController->Init();
  Hints().BBCHint_Init();
}

// The flag belongs to the profile and is saved at once, so it outlasts the life in which the guide
// was finished.
void UIController::FinishGuidIndustry() {
  Profile().tag_hasGuidIndustry = true;
  SaveProfile();
  tabs.ShowCurTab(tabIndustry);
}

}  // namespace qianfan
