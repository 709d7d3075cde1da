/*
 * Keeps the ranking as JSON under one preference key. Each call of EnterRanklist reads the whole
 * list, changes it in memory and writes it back; nothing is cached in between.
 */
#include "core/settlement/ranklist.h"

#include <algorithm>
#include <functional>

#include "engine/host/host.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/profile/player_prfs_tools.h"

namespace qianfan {
namespace {

constexpr std::string_view kRanklistKey = "RanklistData";
constexpr std::size_t kRanklistRows = 7;

// The names are in the packed dictionary, since the ranking is seeded before the language list is loaded.
RanklistJsonData SeedRanklist() {
  const MultiLanguageCtrl& texts = MultiLanguageCtrl::Instance();
  return {{{1, texts.GetText("rank_seed_1"), 10'000'000'000},
           {2, texts.GetText("rank_seed_2"), 5'000'000'000},
           {3, texts.GetText("rank_seed_3"), 1'000'000'000}}};
}

void WriteRanklist(const RanklistJsonData& ranklist) {
  Prefs().SetString(kRanklistKey, ToJson(ranklist));
  Prefs().Save();
}

}  // namespace

void CreateRanklistNPCData() {
  // An existing key is left alone, so later calls do not wipe the ranking.
  if (!Prefs().HasKey(kRanklistKey)) WriteRanklist(SeedRanklist());
}

RanklistJsonData ReadRanklist() {
  const auto stored = ReadInnerJson<RanklistJsonData>(kRanklistKey, Prefs().GetString(kRanklistKey));
  return stored ? *stored : SeedRanklist();
}

void EnterRanklist(const std::string& name, Money money) {
  RanklistJsonData ranklist = ReadRanklist();
  std::vector<RanklistPlayer>& rows = ranklist.listRanklistPlayer;
  rows.push_back({0, name, money});
  // The new row is last and the sort is stable, so on equal money the older row stays ahead.
  std::ranges::stable_sort(rows, std::greater{}, &RanklistPlayer::money);
  // This only ever cuts: min keeps a shorter list from being padded with empty rows.
  rows.resize(std::min(rows.size(), kRanklistRows));
  // A new 2,000,000,000 among the three seeds takes rank 3 and moves the 1,000,000,000 to rank 4.
  for (int rank = 0; RanklistPlayer & row : rows) row.rankNo = ++rank;
  WriteRanklist(ranklist);
}

}  // namespace qianfan
