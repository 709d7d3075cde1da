/*
 * Works through the private side of a life by pressing the game's own buttons, with spending
 * limits that are shares of current wealth. The count of births ties the methods together: Answer
 * raises it when the naming dialog comes up, and LiveAYear reads it to stop trying for a child and
 * to start paying for upbringing. BeginLife has to run before each life, because the count and the
 * dearest purchases belong to one life.
 */
#include "autoplay/trader/household.h"

#include <algorithm>

#include "engine/base/text.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

// What it spends at a time, as shares of its wealth.
constexpr double kOnTheDoctor = 0.15;
constexpr double kOnAPurchase = 0.02;
constexpr double kOnADate = 0.005;
constexpr double kOnAChild = 0.003;

constexpr int kBirthsWanted = 2;

}  // namespace

void Household::BeginLife() {
  dearestBought_.clear();
  births_ = 0;
}

void Household::SeeDoctor() {
  constexpr int kWellEnough = 82;
  if (hands_.Health() >= kWellEnough) return;
  if (!hands_.Open(hands_.driver.Find("btnTreatOutside"), "objHospital_Outside")) return;
  if (hands_.Number("cost_UI") <= kOnTheDoctor * hands_.Wealth()) hands_.Press("btnPay");
  hands_.BackToScreen();
}

void Household::LiveAYear() {
  constexpr int kYearsBetweenReviews = 3;
  constexpr int kLastAgeForAChild = 55;
  // Court stands first in the condition, so it runs every year, even once two births are counted
  // or the age limit has passed.
  if (Court() && births_ < kBirthsWanted && hands_.Age() <= kLastAgeForAChild) TryForAChild();
  if (TruncToInt(hands_.Age()) % kYearsBetweenReviews != 0) return;
  for (const char* tab : {"tabCar", "tabDwellingHouse", "tabDonation"}) BuyBetter(tab);
  if (births_ > 0) ChooseUpbringing();
}

// The dearest row within the budget, if it is dearer than the last one bought there.
void Household::BuyBetter(const std::string& tab) {
  const double budget = std::min(kOnAPurchase * hands_.Wealth(), hands_.SpareCash());
  hands_.Press("tabSpending");
  hands_.Press(tab);
  Node* choice = nullptr;
  for (Node* row : hands_.driver.RowsOf("rows")) {
    const double price = Hands::Number(*row, "txPrice");
    if (price <= dearestBought_[tab] || price > budget) continue;
    // Raising the mark inside the loop makes a later row beat the current choice too. With a
    // budget of 20,000 and rows of 5,000, 12,000 and 30,000, the choice moves from the first to
    // the second and stays there.
    dearestBought_[tab] = price;
    choice = row;
  }
  if (hands_.Open(choice, "PurchaseDialog")) hands_.Confirm("btnPay");
}

// Returns whether it is married.
bool Household::Court() {
  const auto married = [](const Node* partner) { return partner->look() == "spouse"; };
  hands_.Press("tabAppointment");
  const std::vector<Node*> partners = hands_.driver.RowsOf("tfPersonContent");
  for (Node* partner : partners) {
    // The look is asked again before each partner, so a wedding on one date ends the courting of
    // the others.
    if (std::ranges::none_of(partners, married)) Date(*partner);
  }
  return std::ranges::any_of(partners, married);
}

void Household::Date(Node& partner) {
  constexpr int kDatesAYear = 3;
  for (int dates = 0; dates < kDatesAYear && hands_.Open(&partner, "DateDialog"); ++dates) {
    const bool cheap = hands_.Number("txCost") <= kOnADate * hands_.Wealth();
    // Marriage is tried first, whatever the date costs. If that button can be pressed, dated is
    // false and the loop ends.
    const bool dated = !hands_.Press("btnMarry") && cheap && hands_.Press("btnSure");
    hands_.BackToScreen();
    if (!dated) return;
  }
}

void Household::TryForAChild() {
  constexpr int kTriesAYear = 3;
  hands_.Press("tabKnapsack");
  hands_.Press("tabFere");
  for (int tries = 0; tries < kTriesAYear && hands_.Press("btn_makeClose"); ++tries) hands_.BackToScreen();
}

// The slider runs from the dearest upbringing to the free one.
void Household::ChooseUpbringing() {
  const double budget = kOnAChild * hands_.Wealth();
  hands_.Press("tabKnapsack");
  hands_.Press("tabChildren");
  for (const Node* child : hands_.driver.RowsOf("tfChildContent")) {
    if (!Hands::Shown(*child, "ChildMsgItem_Pre")) hands_.Press(*child, "ChildItem_Pre");
    auto* const slider = dynamic_cast<ui::Slider*>(Hands::Shown(*child, "scb"));
    // Step 0 is the dearest, so the first step within the budget is the best it will pay for. The
    // budget applies to each child separately, and without a slider the loop does not run.
    for (std::int64_t step = 0; slider && step <= slider->maximum(); ++step) {
      slider->Drag(step);
      if (Hands::Number(*child, "txGrowUpMoney") <= budget) break;
    }
  }
}

bool Household::Answer() {
  constexpr double kWealthToStudyAbroad = 1e8;
  if (hands_.IsOnTop("DailyEventDialog") && hands_.driver.CanPress("btnYes")) {
    AnswerDailyEvent();
    return true;
  }
  if (hands_.IsOnTop("StudyOrWorkDialog")) {
    return hands_.Press(hands_.Wealth() >= kWealthToStudyAbroad ? "btnForeign" : "btnDomestic");
  }
  if (hands_.IsOnTop("ChildNameDialog")) {
    ++births_;
    return hands_.Press("btnOk");
  }
  // A child's red pocket, and the gifts of two heirlooms.
  return hands_.Press("btnAccept") || hands_.Press("btnSellAll") || hands_.Press("btnCompany");
}

// It sees only what an answer does at once, not what may come of it.
void Household::AnswerDailyEvent() {
  Node* const yes = hands_.driver.Find("btnYes");
  Node* const no = hands_.driver.Find("btnNo");
  hands_.Press(WorthOf(Hands::Text(*yes, "txProperty")) >= WorthOf(Hands::Text(*no, "txProperty")) ? yes : no);
}

double Household::WorthOf(const std::string& changes) const {
  // A point counts 500 at a wealth of 1,000,000, and 100 at 200,000 or less. At the higher wealth
  // a gain of 2 points therefore outweighs 900 in cash.
  const double point = std::max(hands_.Wealth() / 2000, 100.0);  // of fame or health
  const std::string cash = Tr("tx_code_MoneyDaily_default", "");
  double worth = 0;
  for (const std::string_view change : Split(changes, "  ")) {
    for (const double amount : NumbersIn(change)) worth += change.starts_with(cash) ? amount : amount * point;
  }
  return worth;
}

}  // namespace qianfan
