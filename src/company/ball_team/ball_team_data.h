#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/numbers.h"

namespace qianfan {

enum class TeamStats { coach_data_01, attack_data_02, midfield_data_03, defense_data_04, environment_data_05 };
inline constexpr std::array kTeamStats{TeamStats::coach_data_01, TeamStats::attack_data_02, TeamStats::midfield_data_03,
                                       TeamStats::defense_data_04, TeamStats::environment_data_05};
// As the player knows it.
std::string NameOf(TeamStats stats);

enum class LeagueType { CSL, EPL, Seria, Bundesliga, Spanish, Marseille };

struct BallTeamConfigData {
  Money upMoney = 500'000;      // for one attempt at an upgrade
  std::vector<int> upRateList;  // its chance in percent, by the current rating from 1
  // How far each rating may swing in a season, as a share of itself.
  float A_stats = 0.2f, B_stata = 1, C_stats = 0.8f, D_stats = 0.5f, E_stats = 0;
  // A rating r is worth A^(r - N) times P; Q is the base that the money formulas add.
  float A_money = 2.2f;
  float N_money = 0;
  Money P_money = 500'000;
  float Q_money = 0;
  float M_money = 0.2f;  // how much the position moves the value
};

// A team. Each life works on copies of the table's records.
struct BallTeamData {
  float& rating(TeamStats stats) { return ratings[static_cast<std::size_t>(stats)]; }
  float rating(TeamStats stats) const { return ratings[static_cast<std::size_t>(stats)]; }

  // Plays a season.
  void UpdateChampionNum();
  void UpdateTeamValue();
  Money GetADIncome() const;
  Money GetTicketsIncome() const;
  // What the last season does to the price of the owner's industry, as a share of it.
  float IndustrySwing() const;

  int ID = 0;
  std::string teamName;
  std::array<float, kTeamStats.size()> ratings{};
  Money buyMoney = 0;  // its value
  Money saleMoney = 0;
  int teamCount = 0;     // in its league
  float champion_K = 0;  // the strength that wins the league
  std::string league_Name;
  LeagueType league_Type = LeagueType::CSL;
  std::vector<float> result_valuation_list;  // the industry's swing, by position from 1
  int champion_Num = 20;                     // the position of the last season
  BallTeamConfigData config;

 private:
  float Worth(TeamStats stats) const;
};

void LoadBallTeamData();
void LoadBallTeamConfigData();

}  // namespace qianfan
