#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/numbers.h"

namespace qianfan {

enum class CoalMineStats { over, banned, close, normal };

// How hard a mine is worked, from gently to day and night.
enum class CoalMineExploitStats { state_01, state_02, state_03, state_04, state_05 };
inline constexpr std::size_t kIntensities = 5;

struct ExploitState {
  std::string exploit_nam;
  float output_K = 0;  // the share of the first reserves that is mined in a year
  int risk_K = 0;
};

// An accident.
struct CoalMine_Event {
  static constexpr int kForGood = 100;

  std::string event_name;
  std::string event_description;  // {0} is the mine
  int event_K = 0;                // its weight, out of 100
  int year = 0;                   // years of ban after its own, or kForGood
};

// Risks are in points, which add up to about the percent chance of an accident in a year.
struct CoalMineConfigData {
  int NextYearPrice(int price) const;
  // Draws the market's risk.
  int GetCoalMineRisk() const;

  int A_risk = 0;   // the base of a mine's own risk,
  int B_risk = 0;   // and the scale of its random part
  int P_money = 0;  // the price at the start of a life
  // The price's yearly change: by a share and by an amount.
  float K_1 = 0, K_2 = 0;
  int N_1 = -15, N_2 = 15;
  float cost_K = 0.1f;  // a mine's value as a share of what its reserves would fetch
  std::array<ExploitState, kIntensities> m_ExploitState;
  int cocalRisk_K_min = 0, cocalRisk_K_max = 0;
};

// A mine. Each life works on copies of the table's records.
struct CoalMineData {
  // Draws its risk and its reserves for this life.
  void Init(const CoalMineConfigData& constants);
  void ChangeState(CoalMineExploitStats intensity) { m_CoalMineExploitStats = intensity; }
  const ExploitState& current_ExploitState() const;
  int TotalRisk(int marketRisk) const { return marketRisk + risk + current_ExploitState().risk_K; }
  void UpdateEstimatedData(int price);

  // Rolls for an accident, and suffers it.
  bool RiskEvent(int marketRisk);
  // Mines a year's output.
  Money Income(int price);
  void NextYear(int price);

  int id = 0;
  std::int64_t reserves = 0;  // at the start of the life
  float Vix = 0;              // the spread of its own risk

  const CoalMineConfigData* config = nullptr;
  std::string name;
  std::string petroleumName;
  std::int64_t reserves_real = 0;  // what is left
  int risk = 0;
  Money coalMine_value = 0;
  CoalMineStats m_state = CoalMineStats::normal;
  CoalMineExploitStats m_CoalMineExploitStats = CoalMineExploitStats::state_03;
  std::optional<CoalMine_Event> m_CoalMine_Event;  // what banned or closed it; `year` counts down
  // Estimates: next year's income, and the years until it is exhausted.
  Money incomeYear = 0;
  int costYear = 0;

 private:
  void SwitchRiskEvent();
  void UpdateValue(int price);
};

void LoadCoalMineData();
void LoadCoalMineConfigData();
void LoadCoalMineEvent();

}  // namespace qianfan
