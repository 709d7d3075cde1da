/*
 * Moves money between industries by their promise, an expected yearly return made of income, price
 * growth and the time lost to building. ReadPrices must come first each year, since it fills the
 * experience that ReadPage turns into a sorted list. Invest founds or replaces an industry and
 * then puts the remaining cash into the best one that earns, while Raise sells from the weakest
 * upwards.
 */
#include "autoplay/trader/investor.h"

#include <algorithm>
#include <cmath>

namespace qianfan {
namespace {

// Holdings on the page and steps of the sliders are counted in batches of this many units.
constexpr double kBatch = 100;
constexpr double kLeastPromise = 0.04;
constexpr double kWorthAMove = 0.03;

}  // namespace

void Investor::BeginLife() {
  allowance_ = 2;
  // Only the last price is cleared: a new life's prices must not be compared with the old life's,
  // while the growth learnt so far stays.
  for (auto& [name, known] : known_) known.lastPrice = 0;
}

void Investor::ReadPrices() {
  hands_.Press("tabIndustry");
  for (const Node* row : hands_.driver.RowsOf("m_IndustryTypes")) {
    Experience& known = known_[Hands::Text(*row, "name_UI")];
    const double price = Hands::Number(*row, "price_UI");
    if (known.lastPrice > 0) {
      // Logarithms add up: a rise from 100 to 110 and a fall back to 100 give 0.095 and -0.095, so
      // no growth.
      known.growth += std::log(price / known.lastPrice);
      ++known.years;
    }
    known.lastPrice = price;
    // ReadTerms divides by the last price, so that has to be set by now.
    if (known.units == 0) ReadTerms(*row, known);
  }
}

// The terms give the years of building, unless those are a secret, and then the dividend.
void Investor::ReadTerms(const Node& row, Experience& known) {
  constexpr double kSecretYears = 10;
  if (!hands_.Open(Hands::Shown(row, "createObi_UI"), "BuyIndustryDialog")) return;
  const std::vector<double> terms = NumbersIn(hands_.Text("hintTime_UI"));
  known.units = hands_.Number("hint_UI") / known.lastPrice;
  known.yearsFrozen = terms.size() == 2 ? terms.front() : kSecretYears;
  hands_.BackToScreen();
}

// The most promising first. A short run of good or bad years counts for little.
std::vector<Investor::Industry> Investor::ReadPage() {
  constexpr int kYearsOfDoubt = 40;
  hands_.Press("tabIndustry");
  const double yearsLeft = std::max(hands_.YearsLeft(), 1.0);
  std::vector<Industry> page;
  for (Node* row : hands_.driver.RowsOf("m_IndustryTypes")) {
    Experience& known = known_[Hands::Text(*row, "name_UI")];
    const double price = Hands::Number(*row, "price_UI");
    const double value = Hands::Number(*row, "totalCount_UI") * kBatch * price;
    const double earningShare = value > 0 ? 1 : std::max(1 - known.yearsFrozen / yearsLeft, 0.0);
    // An income of 6 percent and a growth sum of 0.5 over 10 years give 0.06 + 0.5 / 50 = 0.07. If
    // 4 of the 20 years left go into building, the promise is 0.8 of that, 0.056.
    const double yearly = Hands::Number(*row, "income_UI") / 100 + known.growth / (known.years + kYearsOfDoubt);
    page.push_back({row, &known, price, value, yearly * earningShare});
  }
  std::ranges::stable_sort(page, std::greater{}, &Industry::promise);
  return page;
}

void Investor::Invest(double keep) {
  FoundBest(keep);
  BuyMore(keep);
}

void Investor::FoundBest(double keep) {
  std::vector<Industry> held = ReadPage();
  const std::vector<Industry> page = held;
  std::erase_if(held, [](const Industry& industry) { return industry.value == 0; });
  // The list is sorted, so the last one held is the weakest. BeginLife sets the allowance to 2 and
  // it never falls below 1 after that, so back is not asked of an empty list.
  const Industry* const replaced = held.size() >= allowance_ ? &held.back() : nullptr;
  double budget = hands_.SpareCash() - keep;
  if (replaced) budget += replaced->value;
  // An industry earns nothing while it is built, so one that does earn gives up only a part of its money for it.
  constexpr double kShareMoved = 0.4;
  const double movable = !replaced && !held.empty() ? kShareMoved * held.front().value : 0;

  for (const Industry& industry : page) {
    if (industry.promise < (replaced ? replaced->promise + kWorthAMove : kLeastPromise)) return;
    const double cost = industry.known->units * industry.price;
    const bool better = !held.empty() && industry.promise > held.front().promise + kWorthAMove;
    if (cost == 0 || cost > budget + (better ? movable : 0) || !Hands::Shown(*industry.row, "createObi_UI")) continue;
    if (!held.empty() && !replaced && !better) return;
    if (replaced) Sell(*replaced, replaced->value);
    Raise(cost);
    // A refusal while there seemed to be room shows the real limit. From then on a new industry
    // has to replace the weakest one held.
    if (!Found(industry) && !replaced && !held.empty()) allowance_ = held.size();
    return;
  }
}

// Returns false if it was turned down although it could act and pay.
bool Investor::Found(const Industry& industry) {
  if (!hands_.Open(Hands::Shown(*industry.row, "createObi_UI"), "BuyIndustryDialog")) return true;
  const bool affordable = hands_.Number("hint_UI") <= hands_.Cash();
  hands_.Confirm("btnBuy");
  return !affordable || Hands::Shown(*industry.row, "btnSale");
}

// Into the best industry that is earning; one that has been overtaken is sold for it.
void Investor::BuyMore(double keep) {
  constexpr double kLeastShare = 0.02;
  std::vector<Industry> earning = ReadPage();
  std::erase_if(earning, [](const Industry& industry) { return !Hands::Shown(*industry.row, "openObj_UI"); });
  if (earning.empty()) return;
  const Industry& best = earning.front();
  if (earning.back().promise + kWorthAMove < best.promise) Sell(earning.back(), earning.back().value);
  const double amount = hands_.SpareCash() - keep;
  if (amount < kLeastShare * hands_.Wealth()) return;
  if (!hands_.Open(Hands::Shown(*best.row, "openObj_UI"), "BuyIndustryDialog")) return;
  hands_.driver.Drag("slider_UI", TruncToLong(amount / best.price / kBatch));
  hands_.Confirm("btnBuy");
}

void Investor::Raise(double cash) {
  if (hands_.SpareCash() >= cash) return;
  const std::vector<Industry> page = ReadPage();
  for (auto industry = page.rbegin(); industry != page.rend(); ++industry) {
    // Asked again after each sale. With an infinite target the smaller figure below is the whole
    // holding, so it tries to sell everything.
    const double lacking = cash - hands_.SpareCash();
    if (lacking > 0 && industry->value > 0) Sell(*industry, std::min(lacking, industry->value));
  }
}

void Investor::Sell(const Industry& industry, double amount) {
  if (!hands_.Open(Hands::Shown(*industry.row, "btnSale"), "SellIndustryDialog")) return;
  // Rounded up so that the units are worth at least the amount: 25,000 at a price of 30 takes 9
  // steps, or 27,000. BuyMore rounds the same figures down to 8, so as not to overspend.
  hands_.driver.Drag("slider_UI", TruncToLong(std::ceil(amount / industry.price / kBatch)));
  hands_.Confirm("btnSell");
}

}  // namespace qianfan
