#pragma once

#include <string>

#include "core/hints/popup.h"
#include "core/life/before_gameover.h"
#include "core/life/identity_controller.h"
#include "engine/base/numbers.h"
#include "engine/base/signal.h"
#include "foundation/toolkit/science_tree_tabs.h"

namespace qianfan {

class DailyEventController;
class HeirloomSpecialEvent;

enum class LifeMode { kNormal = 0, kRanked = 1 };

// The game screen. It begins a life (ui_controller.cpp) and takes it on year by year (yearly_turn.cpp).
class UIController : public Component {
 public:
  static constexpr int kExtraYears = 5;  // by which retirement can be put off

  explicit UIController(Node* parent) : Component(parent, "UIController") {}

  void OnClickBeginGame(bool ifUseScienceTree);
  // The main loop of the game.
  void OnClickNextYear();
  void DelayRetired();
  void HasAD();
  void NotAD();
  void GameOver();
  void AheadRetired();
  void FinishGuidIndustry();
  // The leaderboard's button becomes the challenge's.
  void PlayShowChallengeAnimation();

  LifeMode mode = LifeMode::kNormal;
  bool tag_keepAge = false;    // the next turn leaves the age as it is
  bool showChallenge = false;  // the challenge has been announced in this life
  // The question that is asked before an early retirement.
  std::string txAheadRetired;

  DailyEventController* dailyEventController = nullptr;
  HeirloomSpecialEvent* m_HeirloomSpecialEvent = nullptr;

  // A spouse's yearly effects: the extra ones run before the year's incomes, the special ones after them.
  Signal<> ExtraAppointmentEventForEveryYear;
  Signal<> AppointmentSpecialEventForEveryYear;

  Screen ui_obj{this, "GameScreen", Layer::kGame};
  Node objKeepAgeNextyear{&ui_obj, "objKeepAgeNextyear", kHidden};
  IdentityController identityController{&ui_obj};
  ui::Button btnCinema{&ui_obj, "btnCinema"};

  // The pages above the bottom bar. Features put their components on them.
  Node objMarket{&ui_obj, "MarketPage"};
  Node objIndustry{&ui_obj, "IndustryPage", kHidden};
  Node objSpending{&ui_obj, "SpendingPage", kHidden};
  Node objAppointment{&ui_obj, "DatingPage", kHidden};
  Node objKnapsack{&ui_obj, "BagPage", kHidden};
  ScienceTreeTabBtnController tabs{&ui_obj, "tabs"};
  ScienceTreeTabButtonBase tabMarket{&tabs, "tabMarket", objMarket};
  ScienceTreeTabButtonBase tabIndustry{&tabs, "tabIndustry", objIndustry};
  ScienceTreeTabButtonBase tabSpending{&tabs, "tabSpending", objSpending};
  ScienceTreeTabButtonBase tabAppointment{&tabs, "tabAppointment", objAppointment};
  ScienceTreeTabButtonBase tabKnapsack{&tabs, "tabKnapsack", objKnapsack};
  Node objKnapsackRedPoint{&tabKnapsack, "objKnapsackRedPoint", kHidden};
  Node objAppointmentRedPoint{&tabAppointment, "objAppointmentRedPoint", kHidden};

  BeforeGameover beforeGameOver_UI{this};

 private:
  void OnCreate() override;
  // A life is kept only in memory, so closing the window in the middle of one asks first.
  bool OnClosing() override;
  void OnFirstFrame() override { StartTask(Wire()); }
  void OnFrame(float /*seconds*/) override { DrawNumbers(); }
  Task Wire();
  void DrawNumbers();
  void DrawAges();
  void ShowTop();

  Task BeginGame(bool ifUseScienceTree);
  void ResetScreen();
  void PrepareLifeState();
  void PreparePanels();
  void ApplyTalentsAndStart(bool ifUseScienceTree);
  void PrepareCompany();

  bool OfferRetirement();
  void AdvanceAge();
  void ReachRetirementAge();
  void BeginYear();
  void RunEconomyYear();
  void RunPersonalYear();
  void QueueOccasions();
  void ArmGuides();
  void EndYear();
  void Settle();

  bool ifChosead = false;  // five more years have been offered in this life
  Money current_Money = 0;

  ui::Text money_UI{&ui_obj, "money_UI"};
  ui::Animator m_moneyChangeAni{&ui_obj, "m_moneyChangeAni"};
  ui::Text totalMoney_UI{&ui_obj, "totalMoney_UI"};
  ui::Text yera_UI{&ui_obj, "yera_UI"};
  ui::Text maxYera_UI{&ui_obj, "maxYera_UI"};
  ui::Text health_UI{&ui_obj, "health_UI"};
  ui::Text reputation_UI{&ui_obj, "reputation_UI"};
  ui::Button btnNextYear{&ui_obj, "btnNextYear", Click([this] { OnClickNextYear(); })};
  ui::Button btnAheadRetired{&ui_obj, "btnAheadRetired",
                             Click([this] { askAheadRetired.Ask(txAheadRetired, [this] { AheadRetired(); }); })};
  ui::Button objTopButton{&ui_obj, "objTopButton", Click([this] { ShowTop(); })};
  Node objTopRedPoint{&objTopButton, "objTopRedPoint", kHidden};
  ui::Animator ChallengeAnimation{&objTopButton, "ChallengeAnimation"};
  ConfirmDialog askAheadRetired{this, "askAheadRetired"};
  ConfirmDialog askToClose{this, "askToClose", Layer::kSystem};
  MessagePanel notAD_Obj{this, "notAD_Obj", "bad"};
};

}  // namespace qianfan
