#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "company/mine/bbc_coal_mine_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "driver/driver.h"
#include "engine/base/text.h"

namespace qianfan {
namespace {

// Keeps the player rich, young and well, whatever the last year brought.
void Refresh(Driver& driver) {
  driver.DismissAll();
  ThePlayer().money = 100'000'000'000;
  ThePlayer().ChangeHealth(100);
  ThePlayer().Recover();
  Registry().year = 30;
  driver.DismissAll();
}

void Buy(Driver& driver, const std::string& card) {
  driver.Press(card + "/buy_Button");
  driver.Press("buyButton");
  driver.DismissAll();
}

void StartAFilm(Driver& driver) {
  for (const char* button : {"filming_btn", "investBtn", "InvestBtn", "addTypesOfBtn", "m_AllTogglesDic/0", "Ok_Btn",
                             "randomFilmNameBtn", "randomDirectorBtn", "randombtn", "close_Btn",
                             "Allactor/0/randomActorNameBtn", "OkButton", "StartFilming", "OkButton", "close_Btn"}) {
    driver.Press(button);
  }
}

// A new life with a team, every mine and a film that is released next year.
void FoundTheCompany(Driver& driver) {
  driver.StartInLife();
  Refresh(driver);
  driver.NextYear();
  Refresh(driver);
  driver.Press("BBC_Button");
  StartAFilm(driver);
  driver.NextYear();
  Refresh(driver);
  driver.Press("ballTeam_btn");
  Buy(driver, "m_BallTeamList/0");
  driver.Press("coalMine_btn");
  for (std::size_t row = 0; row < Registry().m_BBC_CoalMineController->m_CoalMineList.size(); ++row) {
    Buy(driver, Format("m_CoalMineList/{0}", row));
  }
}

// The press of the next-year button in a year in which every business pays.
void NextYearWithEveryBusiness(benchmark::State& state) {
  std::optional<Driver> driver;
  for (auto _ : state) {
    state.PauseTiming();
    FoundTheCompany(driver.emplace());
    auto& nextYear = dynamic_cast<ui::Button&>(*driver->Find("btnNextYear"));
    state.ResumeTiming();
    driver->Press(nextYear);
  }
}
BENCHMARK(NextYearWithEveryBusiness)->Iterations(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qianfan
