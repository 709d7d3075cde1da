#include <benchmark/benchmark.h>

#include "driver/driver.h"
#include "foundation/profile/player_prfs_tools.h"
#include "idle/on_hook_controller.h"

namespace qianfan {
namespace {

// All ten items of the first stage bought and managed, behind the title menu.
void FillTheStage(Driver& driver) {
  driver.StartAtTitle();
  Idle().Test_AddFamilyPerson(false);
  Idle().Test_AddCurCheckPointIncome("1e15");
  driver.Press("btnOnHook");
  for (std::size_t i = 0; i < Idle().listItems.size(); ++i) {
    const std::string row = "listItems/" + std::to_string(i);
    driver.Press(row + "/btnUnlock");
    driver.Press(row + "/slots/0");
    driver.Press("listManagerItem/" + std::to_string(1 + i % 3));
  }
  driver.Press("IdleScreen/close_Btn");
}

// A whole frame of the game in which every item ticks once. The saves that fall due are included.
void TickFullStage(benchmark::State& state) {
  Driver driver;
  FillTheStage(driver);
  for (auto _ : state) driver.game().Tick(OnHookItem::kTick);
}
BENCHMARK(TickFullStage)->Unit(benchmark::kMicrosecond);

// The same without the saves, which cost more than the ticks.
void TickFullStageUnsaved(benchmark::State& state) {
  Driver driver;
  FillTheStage(driver);
  Profile().tag_FirstTimeInOnHook = false;  // nothing is recorded before the first opening
  for (auto _ : state) driver.game().Tick(OnHookItem::kTick);
}
BENCHMARK(TickFullStageUnsaved)->Unit(benchmark::kMicrosecond);

// With the saves, while the player watches and the texts are refreshed.
void TickFullStageOnScreen(benchmark::State& state) {
  Driver driver;
  FillTheStage(driver);
  driver.Press("btnOnHook");
  for (auto _ : state) driver.game().Tick(OnHookItem::kTick);
}
BENCHMARK(TickFullStageOnScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qianfan
