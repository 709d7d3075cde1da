#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/host/host.h"
#include "engine/host/sqlite_store.h"
#include "foundation/profile/player_prfs_tools.h"

namespace qianfan {
namespace {

// Ten idle stages of ten items, with amounts that need all their digits.
LocalSelfJsonData FullProfile() {
  LocalSelfJsonData profile;
  ScienceTree_LeafRoot talents;
  for (int leaf = 1; leaf <= 60; ++leaf) talents.listAllLeaves.push_back({leaf, 3});
  profile.scienceTreeCurLevel = ToJson(talents);
  double income = 1;
  for (int number = 1; number <= 10; ++number) {
    const auto type = static_cast<OnHookCheckPoint_Type>(number);
    OnHookCheckPointSaveData stage{.ID = number, .checkPointType = type, .name = "江南水乡"};
    for (int slot = 0; slot < 10; ++slot) {
      income *= 3.7;
      stage.listItemSaveData.push_back({.ID = number * 10 + slot,
                                        .checkPointType = type,
                                        .name = "街角早点铺",
                                        .countDown = 12.5f,
                                        .surplusSec = 3.217f,
                                        .income = income,
                                        .curLv = 250});
    }
    profile.m_OnHookState.listCheckPoints.push_back(stage);
  }
  return profile;
}

// A real store in a folder of its own, and as much of a game as saving needs.
class SaveBench {
 public:
  SaveBench() {
    Host::instance = &host_;
    tools_.SaveUserData(FullProfile());
  }
  ~SaveBench() {
    Host::instance = nullptr;
    std::filesystem::remove_all(folder_);
  }

 private:
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() / ("qianfan-" + NewGuid());
  Settings settings_;
  ContentFiles content_{folder_};
  SqliteStore store_{folder_};
  ManualClock clock_;
  SeededRandom random_{1};
  Audio audio_;
  Desktop desktop_;
  Host host_{settings_, content_, store_, clock_, random_, audio_, desktop_, folder_};
  PlayerPrfsTools tools_;
};

// The text changes its length with every save, the dearest case: no page of the stored one can stay.
int NextDiamonds(int diamonds) { return diamonds == 9 ? 10 : 9; }

void SaveFullProfile(benchmark::State& state) {
  const SaveBench bench;
  for (auto _ : state) {
    Profile().diamond = NextDiamonds(Profile().diamond);
    SaveProfile();
  }
  state.counters["bytes"] = static_cast<double>(ToJson(Profile()).size());
}
BENCHMARK(SaveFullProfile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: the same JSON, already built as a tree.
void BareDumpAndWrite(benchmark::State& state) {
  const SaveBench bench;
  auto json = nlohmann::ordered_json::parse(ToJson(Profile()));
  for (auto _ : state) {
    json["diamond"] = NextDiamonds(json["diamond"]);
    Prefs().SetString(PlayerPrfsTools::kKey, json.dump());
    Prefs().Save();
  }
}
BENCHMARK(BareDumpAndWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace qianfan
