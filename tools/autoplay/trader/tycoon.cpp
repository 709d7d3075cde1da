#include "autoplay/trader/tycoon.h"

#include <algorithm>

#include "autoplay/trader/producer.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

// As the company's rules say.
constexpr double kWealthForCompany = 1e8;
constexpr double kLeastAbroad = 1e10;
constexpr int kYearsToRelease = 2;

// What it puts into one venture at most, as shares of its wealth.
constexpr double kInAFilm = 0.35;
constexpr double kInAMine = 0.25;
constexpr double kInATeam = 0.12;

}  // namespace

void Tycoon::RunCompany() {
  constexpr int kYearsToPayOff = 6;
  if (hands_.Wealth() < kWealthForCompany) return;
  if (hands_.YearsLeft() >= kYearsToRelease) MakeFilm();
  if (hands_.YearsLeft() < kYearsToPayOff) return;
  BuyMine();
  BuyTeam();
}

bool Tycoon::OpenTab(std::string_view tab) {
  hands_.Press("BBC_Button");
  return hands_.Open(hands_.driver.Find(tab), "GameScreen");
}

void Tycoon::MakeFilm() {
  if (!OpenTab("filming_btn") || !hands_.driver.CanPress("investBtn")) return;
  const double budget = kInAFilm * hands_.Wealth();
  investor_.Raise(budget);
  const double cash = hands_.SpareCash();
  if (OpenTab("filming_btn")) Producer(hands_).MakeFilm(std::min(budget, cash));
}

// The largest of the safer mines.
void Tycoon::BuyMine() {
  if (!OpenTab("coalMine_btn")) return;
  const double budget = kInAMine * hands_.Wealth();
  const Node* choice = nullptr;
  for (const Node* card : hands_.driver.RowsOf("m_CoalMineList")) {
    const std::string risk = Hands::Text(*card, "risk_Text");
    const bool safe = risk == Tr("tx_code_Risk_01") || risk == Tr("tx_code_Risk_02");
    if (safe && !card->selected() && Hands::Number(*card, "value_Text") <= budget) choice = card;
  }
  if (!choice || !BuyCard("coalMine_btn", *choice)) return;
  hands_.BackTo("MineDetail");
  ChooseIntensity();
  hands_.BackToScreen();
}

// The fastest whose risk is bearable.
void Tycoon::ChooseIntensity() {
  constexpr int kBearableRisk = 28;
  const std::vector<Node*> intensities = hands_.driver.RowsOf("intensities");
  for (auto intensity = intensities.rbegin(); intensity != intensities.rend(); ++intensity) {
    if (hands_.Press(*intensity) && hands_.Number("risk_exploit_Text") <= kBearableRisk) return;
  }
}

// A team earns little, but a good season lifts its owner's industry: only one near the top is worth having.
void Tycoon::BuyTeam() {
  constexpr double kPriceOfAGoodTeam = 2.5e8;
  const double budget = kInATeam * hands_.Wealth();
  if (budget < kPriceOfAGoodTeam || !OpenTab("ballTeam_btn")) return;
  const std::vector<Node*> cards = hands_.driver.RowsOf("m_BallTeamList");
  if (std::ranges::any_of(cards, &Node::selected)) return;
  const auto choice = std::ranges::find_if(cards, [budget](const Node* card) {
    const double price = Hands::Number(*card, "value_Text");
    return price >= kPriceOfAGoodTeam && price <= budget && Hands::Shown(*card, "champion_Obj");
  });
  if (choice != cards.end() && BuyCard("ballTeam_btn", **choice)) hands_.BackToScreen();
}

// Leaves the card's detail panel open if it got as far as the deal.
bool Tycoon::BuyCard(std::string_view tab, const Node& card) {
  investor_.Raise(Hands::Number(card, "value_Text"));
  if (OpenTab(tab) && hands_.Press(card, "buy_Button") && hands_.Press("buyButton")) return true;
  hands_.BackToScreen();
  return false;
}

void Tycoon::ParkCashAbroad() {
  if (hands_.Cash() < kLeastAbroad || !OpenTab("fTrade_btn")) return;
  const std::vector<Node*> areas = hands_.driver.RowsOf("listAreas");
  hands_.Press(*std::ranges::max_element(areas, {}, [](const Node* area) { return Hands::Number(*area, "txUpRate"); }));
  if (hands_.Open(hands_.driver.Find("btnInvest"), "objInvest")) hands_.Confirm("btnConfirm");
}

}  // namespace qianfan
