/*
 * Settles a duel by drawing the boss's value at random between its bounds and holding it against a
 * figure of the player's. CompareValue picks the figure by the boss's sort, along with one of
 * three comparisons: plain numbers, money in whole units, or ranks where the lower wins. The
 * result carries both values, their bar fills and the winner.
 */
#include "progression/challenge/duel.h"

#include <algorithm>

#include "company/ball_team/bbc_ball_team_controller.h"
#include "company/film/bbc_filming_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/bag/knapsack_controller.h"
#include "engine/host/host.h"

namespace qianfan {
namespace {

// The upper bound is exclusive, hence the added 1; SatAdd keeps that from overflowing at the
// type's maximum.
std::int64_t DrawBossValue(std::int64_t min, std::int64_t max) { return TheHost().random.Int(min, SatAdd(max, 1)); }

double FillOf(std::int64_t value, std::int64_t greatest) {
  // Equality comes first, so two zeros give full bars instead of a division by zero. Otherwise 30
  // against 120 fills 0.25, and zero or less fills nothing.
  if (value == greatest) return 1;
  return value > 0 ? static_cast<double>(value) / static_cast<double>(greatest) : 0;
}

Duel GeneralCompareValue(std::int64_t boss, std::int64_t player) {
  const std::int64_t greatest = std::max(boss, player);
  return {.boss = {boss, FillOf(boss, greatest)},
          .player = {player, FillOf(player, greatest)},
          .tag_playerWinOrLost = player >= boss};
}

Duel ComparePlain(const ChallengeItem& boss, std::int64_t player) {
  return GeneralCompareValue(DrawBossValue(boss.min, boss.max), player);
}

Duel CompareMoney(const ChallengeItem& boss, Money player) {
  constexpr Money kUnit = kChallengeMoneyUnit;
  // Both sides drop their fraction of a unit before the comparison: 399,999,999 counts as 3 and
  // ties with a boss at 3, which the player wins.
  Duel duel = GeneralCompareValue(DrawBossValue(boss.min / kUnit, boss.max / kUnit), player / kUnit);
  duel.tag_otherPronounce = true;
  return duel;
}

// The lower rank wins, so each side's bar is as long as the other's rank. A rank of 0 is no team at all.
Duel CompareBallTeam(const ChallengeItem& boss, int rank) {
  const std::int64_t bossRank = DrawBossValue(boss.min, boss.max);
  // The boss's bar is full, and the defaults leave the player at zero and beaten.
  if (rank == 0) return {.boss = {bossRank, 1}};
  const std::int64_t worst = std::max<std::int64_t>(bossRank, rank);
  // With the boss at 4 and the player at 2 the worst is 4, so the boss's bar fills 2/4 and the
  // player's 4/4.
  return {.boss = {bossRank, FillOf(rank, worst)},
          .player = {rank, FillOf(bossRank, worst)},
          .tag_playerWinOrLost = rank <= bossRank};
}

}  // namespace

Duel CompareValue(const ChallengeItem& boss) {
  Player& player = ThePlayer();
  switch (boss.sortEnum) {
    case ChallengeSort::TotalMoney:
      return CompareMoney(boss, player.GetTotalMoney());
    case ChallengeSort::Room:
      return ComparePlain(boss, player.item_MaxCount);
    case ChallengeSort::HouseValue:
      return CompareMoney(boss, Bag().GetHouseValue());
    case ChallengeSort::CompanyEarning:
      return CompareMoney(boss, player.eachIncomeMoney);
    case ChallengeSort::CompanyAsset:
      return CompareMoney(boss, player.GetTotalIndustryMoney());
    case ChallengeSort::Reputation:
      return ComparePlain(boss, player.reputation);
    case ChallengeSort::BallTeamRank:
      return CompareBallTeam(boss, Registry().m_BBC_BallTeamController->GetBestChampionNum());
    case ChallengeSort::BoxOfficeRank:
      // Compared as money, where the higher sum wins, unlike the ball team's rank.
      return CompareMoney(boss, Registry().m_BBC_FilmingController->BestBoxOffice());
    case ChallengeSort::None:
      break;
  }
  return {};
}

}  // namespace qianfan
