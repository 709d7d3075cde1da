/*
 * Times single presses of the next-year button over many lives, and the staged load of the tables.
 * NextYear runs a real driver on a SQLite store, starts a life whenever none is running, and times
 * the press alone with its own clock. The busy variant first buys businesses, starts a film and
 * fills the family through the same buttons a player would press, with a few fields set directly
 * to skip the waiting. LoadAllTables relaunches the game for each iteration and times the run
 * until the registry reports that the game was entered.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "driver/driver.h"
#include "engine/host/sqlite_store.h"
#include "family/children/child_controller.h"
#include "family/partners/appointment_controller.h"
#include "family/partners/knapsack_show_fere.h"

namespace qianfan {
namespace {

constexpr int kUndemandingPartner = 1001;

void PressAll(Driver& driver, std::initializer_list<std::string> buttons) {
  for (const std::string& button : buttons) driver.Press(button);
}

void HaveSixChildren(Driver& driver) {
  Appointment_Person& partner = *FindPartner(kUndemandingPartner);
  partner.curGoodFeeling = Appointment_Person::kReadyToPropose;
  Registry().m_AppointmentController->ShowNewcomer(partner);
  PressAll(driver, {"tabAppointment", "tfPersonContent/0", "btnMarry"});
  Player& player = ThePlayer();
  player.tag_upChildrenCount = true;
  // Each round forces a pregnancy and dismisses what it shows. The child limit is the loop's sole
  // exit, so a round that brought no child would repeat forever.
  while (!player.m_ChildController->AtChildLimit()) {
    player.m_KnapsackShowFere->tag_pregnancy = true;
    player.m_ChildController->CheckPregnancy();
    Hints().ShowHintText();
    driver.DismissAll();
  }
}

void RunEveryBusiness(Driver& driver) {
  PressAll(driver, {"BBC_Button", "m_BallTeamList/1/buy_Button", "buyButton"});
  driver.DismissAll();
  driver.Press("coalMine_btn");
  for (std::size_t mine = 0; mine < driver.RowsOf("m_CoalMineList").size(); ++mine) {
    PressAll(driver, {"m_CoalMineList/" + std::to_string(mine) + "/buy_Button", "buyButton"});
    driver.DismissAll();
  }
  PressAll(driver, {"fTrade_btn", "listAreas/0", "btnInvest", "btnConfirm"});
  driver.DismissAll();
  ThePlayer().Earn(1'000'000'000'000);
  PressAll(driver, {"filming_btn", "investBtn", "InvestBtn", "addTypesOfBtn", "m_AllTogglesDic/0", "Ok_Btn",
                    "randomDirectorBtn", "randombtn", "close_Btn", "Allactor/0/randomActorNameBtn", "OkButton"});
  // Typed, not drawn at random, so the name follows allRound: a value of 3 gives 第3集.
  driver.Type("s_FilmName", "第" + std::to_string(Profile().allRound) + "集");
  PressAll(driver, {"StartFilming", "OkButton", "close_Btn"});
}

void BeginBusyLife(Driver& driver) {
  driver.BeginLife();
  ThePlayer().money = 1'000'000'000'000;
  driver.NextYear();
  driver.Run(2);
  ThePlayer().Recover();
  ThePlayer().tag_idleAbout = false;
  RunEveryBusiness(driver);
  HaveSixChildren(driver);
}

// One press of "next year", its save to the disk included, life after life.
void NextYear(benchmark::State& state, bool busy) {
  Driver driver;
  driver.store = std::make_unique<SqliteStore>(driver.dataFolder);
  driver.StartAtTitle();
  std::vector<double> presses;
  for (auto _ : state) {
    // A life at its last year has no further year to press for, so it is retired here and the next
    // line starts a new one. That work stays outside the timed span.
    if (Registry().isGameStart && Registry().year == ThePlayer().year_Max) {
      driver.Retire();
      driver.LeaveSettlement();
    }
    if (!Registry().isGameStart) busy ? BeginBusyLife(driver) : driver.BeginLife();
    // The lookup and the cast come before the clock starts. A node that is not a button makes the
    // cast throw.
    auto& nextYear = dynamic_cast<ui::Button&>(*driver.Find("btnNextYear"));
    const auto start = std::chrono::steady_clock::now();
    nextYear.Press();
    presses.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    // Takes seconds, and counts because the benchmarks are registered with UseManualTime.
    state.SetIterationTime(presses.back());
    driver.Run(0.1);
    driver.DismissAll();
  }
  std::ranges::sort(presses);
  // With 2000 sorted presses the index is 1980, so about one press in a hundred is slower. The
  // factor turns seconds into milliseconds.
  state.counters["p99_ms"] = 1000 * presses[presses.size() * 99 / 100];
}
BENCHMARK_CAPTURE(NextYear, plain, false)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NextYear, busy, true)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMillisecond);

// The staged load: every table read, and all that is built from them.
void LoadAllTables(benchmark::State& state) {
  Driver driver;
  driver.SkipFirstSteps();
  for (auto _ : state) {
    state.PauseTiming();
    driver.Launch();
    state.ResumeTiming();
    driver.RunUntil([] { return Registry().tag_enterGame; });
  }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qianfan
