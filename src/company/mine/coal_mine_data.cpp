/*
 * Turns three tables into registry records and works out a mine's year from them. Init draws the
 * mine's own risk and reserves and must come first, because the other steps read the configuration
 * pointer that it stores. RiskEvent may then ban or close the mine, Income takes output from what
 * is left, and NextYear counts a ban down and revalues the mine. The steps share m_state and
 * reserves_real, so a mine that isn't normal neither earns nor has accidents.
 */
#include "company/mine/coal_mine_data.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "engine/host/host.h"
#include "foundation/tables/table.h"

namespace qianfan {
namespace {

// A draw beyond all the weights takes the first.
const CoalMine_Event* DrawAccident(const std::vector<CoalMine_Event>& accidents) {
  // With weights 30 and 50 the bounds are 30 and 80: a draw of 29 picks the first, 30 the second,
  // and 85 falls through to the first. An empty table gives null.
  const int draw = RandomInt(0, 100);
  for (int bound = 0; const CoalMine_Event& accident : accidents) {
    bound += accident.event_K;
    if (draw < bound) return &accident;
  }
  return accidents.empty() ? nullptr : &accidents.front();
}

void ReadMineConstants(const TableRow& row, CoalMineConfigData& config) {
  constexpr int kFirstIntensityRow = 11;
  // Rows 11 to 15 fill the five intensities in the order of CoalMineExploitStats. Rows that match
  // no branch are skipped.
  const int intensity = row.number() - kFirstIntensityRow;
  if (intensity >= 0 && intensity < std::ssize(config.m_ExploitState)) {
    config.m_ExploitState[intensity] = {row.Text(0), row.Float(1), row.Int(2)};
  } else if (row.number() == 2) {
    config.A_risk = row.Int(1);
    config.B_risk = row.Int(2);
  } else if (row.number() == 5) {
    config.P_money = row.Int(1);
    config.K_1 = row.Float(2);
    config.K_2 = row.Float(3);
    config.N_1 = row.Int(4);
    config.N_2 = row.Int(5);
  } else if (row.number() == 8) {
    config.cost_K = row.Float(1);
  } else if (row.number() == 18) {
    config.cocalRisk_K_min = row.Int(1);
    config.cocalRisk_K_max = row.Int(2);
  }
}

}  // namespace

int CoalMineConfigData::NextYearPrice(int price) const {
  // Widened to 64 bits so that the shift can't overflow. The amount is added before the share: 100
  // shifted by 10 and raised by 0.1 gives 121. The result is at least 1.
  const std::int64_t shifted = std::int64_t{price} + RandomInt(N_1, N_2);
  return std::max(RoundToInt((RandomReal(K_1, K_2) + 1) * static_cast<float>(shifted)), 1);
}

int CoalMineConfigData::GetCoalMineRisk() const { return RandomInt(cocalRisk_K_min, cocalRisk_K_max); }

void CoalMineData::Init(const CoalMineConfigData& constants) {
  config = &constants;
  // With A_risk 5, Vix 2 and B_risk 10 the random part is up to 20 points, cut to whole ones, so
  // the risk lies between 5 and 25.
  risk = config->A_risk + TruncToInt(RandomReal(0, Vix) * static_cast<float>(config->B_risk));
  // Overwrites the table's figure with half to one and a half times itself, so a second Init on
  // the same record would scale an already scaled number.
  reserves = reserves_real = RoundToLong(RandomReal(0.5f, 1.5f) * static_cast<float>(reserves));
  UpdateValue(config->P_money);
}

const ExploitState& CoalMineData::current_ExploitState() const {
  return config->m_ExploitState[static_cast<std::size_t>(m_CoalMineExploitStats)];
}

void CoalMineData::UpdateValue(int price) {
  // 1000 left at a price of 50 with cost_K 0.1 is worth 5000. SatMul caps the product where it
  // would overflow.
  coalMine_value = RoundToLong(config->cost_K * static_cast<float>(SatMul(reserves_real, price)));
}

void CoalMineData::UpdateEstimatedData(int price) {
  incomeYear = costYear = 0;
  if (m_state != CoalMineStats::normal) return;
  // Output is a share of the starting reserves, not of what is left. With 1000 at the start,
  // output_K 0.3 and 700 left, it is 300, and costYear comes to 2 whole years.
  const std::int64_t output = RoundToInt(current_ExploitState().output_K * static_cast<float>(reserves));
  incomeYear = SatMul(price, std::min(output, reserves_real));
  if (reserves_real <= output) {
    costYear = 1;
  } else if (output != 0) {
    costYear = static_cast<int>(reserves_real / output);
  }
}

// A draw that equals the risk is an accident too, so even no risk at all is one in a hundred.
bool CoalMineData::RiskEvent(int marketRisk) {
  if (m_state != CoalMineStats::normal || RandomInt(0, 100) > TotalRisk(marketRisk)) return false;
  SwitchRiskEvent();
  return true;
}

void CoalMineData::SwitchRiskEvent() {
  const CoalMine_Event* accident = DrawAccident(Registry().m_CoalMine_Event_list);
  if (!accident) return;
  // A copy, so that counting the ban down leaves the table's record alone.
  m_CoalMine_Event = *accident;
  if (accident->year == CoalMine_Event::kForGood) {
    coalMine_value = 0;
    m_state = CoalMineStats::close;
  } else {
    // A ban of 1 is stored as 2: the coming NextYear leaves 1, and the one after lifts it.
    ++m_CoalMine_Event->year;  // this year's update is still to come
    m_state = CoalMineStats::banned;
  }
}

Money CoalMineData::Income(int price) {
  if (m_state != CoalMineStats::normal) return 0;
  const float share = RandomReal(0.9f, 1.1f) * current_ExploitState().output_K;
  // 1000 at output_K 0.2 gives about 180 to 220, capped at what is left, so reserves_real can't go
  // negative and ends at exactly 0.
  const auto output = std::min<std::int64_t>(RoundToInt(share * static_cast<float>(reserves)), reserves_real);
  reserves_real -= output;
  if (reserves_real == 0) m_state = CoalMineStats::over;

  const Money income = SatMul(output, price);
  const Player& player = ThePlayer();
  // The player's rate counts only for oil worked at the highest intensity.
  if (m_CoalMineExploitStats != CoalMineExploitStats::state_05 || !player.tag_turnCoalToPetroleum) return income;
  return RoundToLong(player.upPetroleumIncomeRate * static_cast<double>(income));
}

void CoalMineData::NextYear(int price) {
  if (m_state == CoalMineStats::close) return;
  // The test for a stored accident comes first because the countdown dereferences it; a ban
  // without one ends at once.
  if (m_state == CoalMineStats::banned && (!m_CoalMine_Event || --m_CoalMine_Event->year <= 0)) {
    m_CoalMine_Event.reset();
    m_state = CoalMineStats::normal;
  }
  UpdateValue(price);
}

void LoadCoalMineData() {
  Registry().m_CoalMineData_list = LoadRecords("CoalMine_data", [](const TableRow& row) {
    return CoalMineData{.id = row.Int(0), .reserves = row.Long(1), .Vix = row.Float(2)};
  });
}

void LoadCoalMineConfigData() {
  // Replaces the whole object, so a pointer that Init took to an earlier one would dangle.
  Registry().m_CoalMineConfigData = std::make_unique<CoalMineConfigData>();
  for (const TableRow& row : LoadTable("CoalMine_config")) ReadMineConstants(row, *Registry().m_CoalMineConfigData);
}

void LoadCoalMineEvent() {
  Registry().m_CoalMine_Event_list = LoadRecords("CoalMine_event", [](const TableRow& row) {
    return CoalMine_Event{row.Text(0), row.Text(1), row.Int(2), row.Int(3)};
  });
}

}  // namespace qianfan
