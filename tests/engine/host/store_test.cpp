#include "engine/host/store.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/log.h"

namespace qianfan {
namespace {

// Fails the writes whose numbers, counted from 1, are listed.
class FlakyStore : public Store {
 public:
  explicit FlakyStore(std::set<int> failing) : failing_(std::move(failing)) {}

 private:
  std::optional<std::string> Write(const Values& /*values*/, const Keys& /*changed*/) override {
    return failing_.contains(++writes_) ? std::optional<std::string>("disk full") : std::nullopt;
  }

  std::set<int> failing_;
  int writes_ = 0;
};

// Saves `count` times, each with a change, and returns how often the player was told of a failure.
int ToldWhileSaving(Store& store, int count) {
  int told = 0;
  store.saveFailed.Add([&told] { ++told; });
  for (int save = 1; save <= count; ++save) {
    store.SetInt("key", save);
    store.Save();
  }
  return told;
}

TEST(Store, ASpellOfFailuresIsToldOnceThoughSomeSavesWorkBetween) {
  const LogRecorder log;
  struct Case {
    std::set<int> failing;
    int told;
  };
  const Case cases[] = {
      {{2, 3, 4}, 1},
      {{1, 3, 5, 7, 9, 11, 13, 15, 17, 19}, 1},  // a disk with room for every other save
      {{1, 2, 5, 6, 9, 40}, 2},                  // told again after many good saves in a row
  };
  for (const Case& test : cases) {
    FlakyStore store(test.failing);
    EXPECT_EQ(ToldWhileSaving(store, 50), test.told) << *test.failing.begin();
  }
}

}  // namespace
}  // namespace qianfan
