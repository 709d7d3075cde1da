/*
 * Turns the two ball team tables into records, and holds the formulas for a team's season, value
 * and income. The ratings feed everything: with a random swing they decide the position, and as
 * powers they set value and income. UpdateChampionNum stores the position that UpdateTeamValue and
 * IndustrySwing read later, so the season has to be played first. The formulas use the team's own
 * copy of the constants, which must be filled in before they run.
 */
#include "company/ball_team/ball_team_data.h"

#include <cmath>
#include <memory>

#include "core/registry/game_data_controller.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"
#include "foundation/tables/table.h"

namespace qianfan {
namespace {

LeagueType LeagueOf(int teamId) {
  using enum LeagueType;
  constexpr int kFirstId = 1002;
  constexpr std::array kByID{EPL, EPL, Seria, Seria, Bundesliga, Bundesliga, Spanish, Spanish, Marseille};
  // Id 1002 is the first entry and 1010 the ninth, Marseille. Ids on either side, such as 1001 or
  // 1011, fall back to CSL.
  return teamId >= kFirstId && teamId - kFirstId < std::ssize(kByID) ? kByID[teamId - kFirstId] : CSL;
}

BallTeamData ReadTeam(const TableRow& row) {
  const int id = row.Int(31);
  BallTeamData team{.ID = id,
                    .teamName = row.Text(0),
                    .ratings = {row.Float(1), row.Float(2), row.Float(3), row.Float(4), row.Float(5)},
                    .buyMoney = row.Long(6),
                    .saleMoney = row.Long(7),
                    .teamCount = row.Int(8),
                    .champion_K = row.Float(9),
                    .league_Name = row.Text(10),
                    .league_Type = LeagueOf(id)};
  for (int column = 11; column < row.CellCount(); ++column) team.result_valuation_list.push_back(row.Float(column));
  return team;
}

void ReadTeamConstants(const TableRow& row, BallTeamConfigData& config) {
  switch (row.number()) {
    case 1:
      config.upMoney = row.Long(0);
      break;
    case 4:
      // Column 1 lands at index 0, so the chance for rating r is found at r - 1. The list is
      // appended to and needs an empty config to start from.
      for (int column = 1; column <= 10; ++column) config.upRateList.push_back(row.Int(column));
      break;
    case 7:
      config.A_stats = row.Float(0);
      config.B_stata = row.Float(1);
      config.C_stats = row.Float(2);
      config.D_stats = row.Float(3);
      config.E_stats = row.Float(4);
      break;
    case 9:
      config.A_money = row.Float(0);
      config.N_money = row.Float(1);
      config.P_money = row.Long(2);
      config.Q_money = row.Float(3);
      config.M_money = row.Float(4);
      break;
    default:
      break;
  }
}

}  // namespace

std::string NameOf(TeamStats stats) {
  // In the order of TeamStats, whose value is the index.
  constexpr std::array kKeys{"tx_code_coach", "tx_code_attack", "tx_code_midfield", "tx_code_defense",
                             "tx_code_environment"};
  return Tr(kKeys[static_cast<std::size_t>(stats)]);
}

// Each further point multiplies the worth by A_money: with the defaults 2.2 and 0, a rating of 2
// is worth 4.84 and a rating of 3 about 10.65.
float BallTeamData::Worth(TeamStats stats) const { return std::pow(config.A_money, rating(stats) - config.N_money); }

void BallTeamData::UpdateChampionNum() {
  const std::array spreads{config.A_stats, config.B_stata, config.C_stats, config.D_stats, config.E_stats};
  float strength = 0;
  for (std::size_t i = 0; i < ratings.size(); ++i) strength += ratings[i] * (1 + spreads[i] * RandomReal(-1, 1));
  // The shortfall from champion_K, as a share of the league, rounded up. With champion_K 100 and
  // 20 teams, a strength of 75 gives ceil(0.25 * 20) = 5, and 96 still gives ceil(0.8) = 1.
  champion_Num =
      strength >= champion_K ? 1 : TruncToInt(std::ceil((1 - strength / champion_K) * static_cast<float>(teamCount)));
}

void BallTeamData::UpdateTeamValue() {
  float worth = 0;
  for (const TeamStats stats : kTeamStats) worth += Worth(stats);
  // Runs from nearly 1 for the first to -1 for the last. Among 20 teams, first place gives 0.9 and
  // tenth 0; with M_money 0.2 the value is multiplied by 1.18 and by 1.
  const float standing = 1 - 2 * static_cast<float>(champion_Num) / static_cast<float>(teamCount);
  buyMoney = saleMoney =
      RoundToLong((config.Q_money + worth * static_cast<float>(config.P_money)) * (1 + config.M_money * standing));
}

Money BallTeamData::GetADIncome() const {
  using enum TeamStats;
  // The coach and the environment don't count here. Every call draws its own random factor, so a
  // caller that shows and pays the sum must keep the result.
  const float appeal = Worth(attack_data_02) + Worth(midfield_data_03) + Worth(defense_data_04) + config.Q_money;
  return RoundToLong(appeal * static_cast<float>(config.P_money) * (1.0 / 15) * RandomReal(0.8f, 1.2f));
}

Money BallTeamData::GetTicketsIncome() const {
  const float appeal = Worth(TeamStats::environment_data_05) + config.Q_money;
  return RoundToLong(appeal * static_cast<float>(config.P_money) * 0.05 * RandomReal(0.8f, 1));
}

float BallTeamData::IndustrySwing() const {
  // Positions count from 1 and the list from 0. A position beyond the list means no swing.
  const bool listed = champion_Num >= 1 && champion_Num <= std::ssize(result_valuation_list);
  return listed ? result_valuation_list[champion_Num - 1] : 0;
}

void LoadBallTeamData() { Registry().Ball_Team_Data = LoadRecords("BallTeam_data", ReadTeam); }

void LoadBallTeamConfigData() {
  // A new record each time, so the chances don't pile up on a reload, and constants without a row
  // keep their defaults.
  Registry().m_BallTeamConfigData = std::make_unique<BallTeamConfigData>();
  for (const TableRow& row : LoadTable("BallTeam_config")) ReadTeamConstants(row, *Registry().m_BallTeamConfigData);
}

}  // namespace qianfan
