/*
 * Turns what the player has into a rank from 1 to 97 or so, and turns a circle's rank back into
 * the value shown as its requirement. Money and reputation follow a growth curve, health a
 * straight line, and both shift with the decade; houses and cars are measured against a table of
 * thresholds instead. RankOf and ValueFor undo each other apart from luck, rounding and clamping,
 * so a change to one formula needs the same change in the other.
 */
#include "family/reunion/reunion_ranking.h"

#include <algorithm>
#include <cmath>

#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/bag/knapsack_controller.h"
#include "economy/spending/spending_tables.h"
#include "engine/base/thresholds.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

using Sort = ClassmatesReunionSort;

constexpr int kLastThreshold = 4;  // the one for first place

// Whole decades only: with a first decade of 3, the years 40 to 49 all give 1.
float DecadesSince(float firstDecade) {
  const int decade = Registry().year / 10;
  return static_cast<float>(decade) - firstDecade;
}

// Nobody is made to come last.
int RankNearTheEnd() { return kClassmates - RandomInt(3, 15); }

// A raw rank of 100 or more is redrawn from 86 to 97, still outside the first circle. One below 1
// becomes 1, and 99 stays as it is.
int ClampRank(std::int64_t raw) {
  return raw >= kClassmates ? RankNearTheEnd() : static_cast<int>(std::max<std::int64_t>(raw, 1));
}

Knapsack_Payment PropertyKind(Sort sort) {
  return sort == Sort::Car ? Knapsack_Payment::Car : Knapsack_Payment::DwellingHouse;
}

const std::vector<int>& ThresholdsOfThisDecade(Sort sort) {
  GameDataController& registry = Registry();
  auto& byDecade =
      sort == Sort::Car ? registry.ClassmatesReunion_CarRanking_Datas : registry.ClassmatesReunion_HouseRanking_Datas;
  // The loaders fill only the decades from 30 to 90, so year 47 reads 40 and year 110 reads 90.
  return byDecade[std::clamp(registry.year / 10 * 10, kFirstReunionAge, kLastRankedDecade)];
}

// Null when the player owns none with any prestige.
const PropertyData* BestProperty(Sort sort) {
  const PropertyData* best = nullptr;
  for (const auto& [ID, units] : *Bag().GetKnapsackDictionary(sort == Sort::Car ? "Car" : "DwellingHouse")) {
    const PropertyData* owned = FindProperty(PropertyKind(sort), ID);
    if (owned && owned->ranking > (best ? best->ranking : 0)) best = owned;
  }
  return best;
}

int RankForProperty(Sort sort) {
  const PropertyData* best = BestProperty(sort);
  const std::vector<int>& thresholds = ThresholdsOfThisDecade(sort);
  const int* reached = LastReached(thresholds, best ? best->ranking : 0);
  if (!reached || reached - thresholds.data() > kLastThreshold) return RankNearTheEnd();
  const auto circle = reached - thresholds.data();
  // The index of the threshold picks a band: 0 gives ranks 66 to 85, 1 gives 46 to 65, 2 gives 26
  // to 45 and 3 gives 6 to 25. The draw therefore never slips into a neighbouring circle.
  return circle == kLastThreshold ? 1 : kCircleRanks[circle] - RandomInt(0, 20);
}

std::string ContourLineForProperty(Sort sort, int circle) {
  const std::vector<int>& thresholds = ThresholdsOfThisDecade(sort);
  // The circles for rank 5 and for first place share the last threshold, since no property earns a
  // rank from 2 to 5.
  circle = std::min(circle, kLastThreshold);
  if (circle >= std::ssize(thresholds)) return "";
  const std::vector<PropertyData>& table = PropertyTable(PropertyKind(sort));
  const auto needed = std::ranges::find(table, thresholds[circle], &PropertyData::ranking);
  return needed == table.end() ? "" : needed->name;
}

std::string ChangeNumToWord(Money value) { return ToText(value / 10'000) + Tr("tx_code_unitW"); }

}  // namespace

int CirclesReached(int rank) {
  return static_cast<int>(std::ranges::count_if(kCircleRanks, [rank](int worst) { return rank <= worst; }));
}

float ReunionRanking::GrowthCurve::Base() const { return D + E * DecadesSince(C); }

// With A 1, B 0 and a base of 2, a value of 1,024 gains 10 ranks and gives 90, moved by luck to
// between 85 and 95. The base has to exceed 1 for more to rank better. A value at or below B has
// no logarithm and gains nothing.
int ReunionRanking::GrowthCurve::RankOf(float value) const {
  const float units = (value - B) / A;
  const float ranksGained = units > 0 ? std::log(units) / std::log(Base()) : 0;
  const auto luck = static_cast<float>(RandomInt(-5, 6));
  return ClampRank(RoundToLong(kClassmates - ranksGained + luck));
}

// The value that earns the rank without luck, so a player right on the line may still land up to 5
// ranks to either side.
std::int64_t ReunionRanking::GrowthCurve::ValueFor(int rank) const {
  return RoundToLong(B + A * std::pow(Base(), static_cast<float>(kClassmates - rank)));
}

// Solves the line of ValueFor for the rank: at x 0, with A -1 and B 110, a health of 60 gives rank
// 50. The divisor must not be 0, and has to be negative for better health to rank better.
int ReunionRanking::HealthLine::RankOf(int health) const {
  const float x = DecadesSince(C);
  return ClampRank(RoundToLong((static_cast<float>(health) - (B + E * x)) / (A + x * D)));
}

std::int64_t ReunionRanking::HealthLine::ValueFor(int rank) const {
  const float x = DecadesSince(C);
  return std::clamp<std::int64_t>(RoundToLong(B + x * E + (A + D * x) * static_cast<float>(rank)), 1,
                                  Player::kFullHealth);
}

// The curves are filled by position, in the order A to E, and hold copies, so a later change to
// the parameters needs another call.
void ReunionRanking::SetParam() {
  const GameDataController& base = Registry();
  totalMoney_ = {base.classmatesParamForTotalMoney_A, base.classmatesParamForTotalMoney_B,
                 base.classmatesParamForTotalMoney_C, base.classmatesParamForTotalMoney_D,
                 base.classmatesParamForTotalMoney_E};
  reputation_ = {base.classmatesParamForReputation_A, base.classmatesParamForReputation_B,
                 base.classmatesParamForReputation_C, base.classmatesParamForReputation_D,
                 base.classmatesParamForReputation_E};
  health_ = {base.classmatesParamForHealth_A, base.classmatesParamForHealth_B, base.classmatesParamForHealth_C,
             base.classmatesParamForHealth_D, base.classmatesParamForHealth_E};
}

// Two calls may differ, because the ranks involve random draws. The controller asks once for each
// reunion and keeps the answer.
std::optional<int> ReunionRanking::Rank(Sort sort) const {
  switch (sort) {
    case Sort::TotalMoney:
      return totalMoney_.RankOf(static_cast<float>(ThePlayer().GetTotalMoney()));
    case Sort::Reputation:
      return reputation_.RankOf(static_cast<float>(ThePlayer().reputation));
    case Sort::Health:
      return health_.RankOf(ThePlayer().health);
    case Sort::House:
    case Sort::Car:
      return RankForProperty(sort);
    default:
      return std::nullopt;
  }
}

std::string ReunionRanking::ContourLine(Sort sort, int circle) const {
  // Circles count from 0, which stands for rank 85. An index outside 0 to 5 throws, whatever the
  // sort.
  const int rank = kCircleRanks.at(circle);
  switch (sort) {
    case Sort::TotalMoney:
      return ChangeNumToWord(totalMoney_.ValueFor(rank));
    case Sort::Reputation:
      return ToText(reputation_.ValueFor(rank));
    case Sort::Health:
      return ToText(health_.ValueFor(rank));
    case Sort::House:
    case Sort::Car:
      return ContourLineForProperty(sort, circle);
    default:
      return "";
  }
}

std::string ReunionRanking::Subject(Sort sort) {
  switch (sort) {
    case Sort::TotalMoney:
      return Tr("tx_code_moneyName");
    case Sort::Reputation:
      return Tr("tx_code_reputarionName");
    case Sort::Health:
      return Tr("tx_code_healthName");
    case Sort::House:
    case Sort::Car:
      if (const PropertyData* best = BestProperty(sort)) return best->name;
      return sort == Sort::Car ? Tr("tx_code_carName") : Tr("tx_code_houseName");
    case Sort::None:
      return "";
  }
  return Tr("tx_code_defaultName");
}

}  // namespace qianfan
