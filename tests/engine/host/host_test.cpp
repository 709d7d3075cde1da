#include "engine/host/host.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "support/scratch_folder.h"

namespace qianfan {
namespace {

TEST(SeededRandom, KeepsToItsRanges) {
  SeededRandom random(5);
  std::set<std::int64_t> seen;
  for (int i = 0; i < 500; ++i) {
    seen.insert(random.Int(-2, 2));
    const float real = random.Real(0.1f, 0.3f);
    ASSERT_TRUE(real >= 0.1f && real <= 0.3f);
  }
  EXPECT_EQ(seen, (std::set<std::int64_t>{-2, -1, 0, 1}));
  EXPECT_EQ(random.Int(3, 3), 3);
  EXPECT_EQ(random.Int(3, -3), 3);
}

TEST(SeededRandom, ASeedReplaysEverywhere) { EXPECT_EQ(SeededRandom(0).Int(0, 1LL << 32), 0x7B1DCDAF); }

TEST(Settings, AnOverrideIsTakenKeyByKeyOrNotAtAll) {
  const ScratchFolder folder;
  Settings settings = Settings::Load(folder.Write("all.json", R"({"ads":true,"port":80,"hosts":["a"]})"));
  settings.Override(folder.Write("own.json", R"({"port":81})"));
  for (const char* bad : {R"({"ads":false,"x\n":1})", R"({"port":"82"})", R"({"hosts":[1]})", "[]", "{\n\"a\n", ""}) {
    try {
      settings.Override(folder.Write("bad.json", bad));
      ADD_FAILURE() << bad;
    } catch (const std::runtime_error& error) {
      EXPECT_TRUE(Contains(error.what(), "bad.json") && !Contains(error.what(), "\n")) << error.what();
    }
  }
  EXPECT_THROW(settings.Override(folder.path()), std::runtime_error);
  EXPECT_TRUE(settings.Flag("ads"));
  EXPECT_EQ(settings.Int("port"), 81);
  EXPECT_EQ(settings.List("hosts"), std::vector<std::string>{"a"});

  LogRecorder log;
  EXPECT_EQ(settings.Text("port"), "");
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace qianfan
