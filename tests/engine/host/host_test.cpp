/*
 * Checks the seeded random source and the settings file. The settings test is one long sequence on
 * a single object: a good override, a row of refused ones that must leave no trace, then texts in
 * two scripts.
 */
#include "engine/host/host.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/log.h"
#include "engine/base/refusal.h"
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
  // The upper end 2 is never drawn, and 500 draws are plenty to see the other four.
  EXPECT_EQ(seen, (std::set<std::int64_t>{-2, -1, 0, 1}));
  EXPECT_EQ(random.Int(3, 3), 3);
  // Reversed bounds give the first one, as equal bounds do.
  EXPECT_EQ(random.Int(3, -3), 3);
}

// The exact number ties the seed to one sequence on every platform, so another algorithm or
// another way of scaling fails here.
TEST(SeededRandom, ASeedReplaysEverywhere) { EXPECT_EQ(SeededRandom(0).Int(0, 1LL << 32), 0x7B1DCDAF); }

TEST(Settings, AnOverrideIsTakenKeyByKeyOrNotAtAll) {
  const ScratchFolder folder;
  Settings settings = Settings::Load(folder.Write("all.json", R"({"ads":true,"port":80,"hosts":["a"]})"));
  settings.Override(folder.Write("own.json", R"({"port":81})"));
  using Reason = Refusal::Reason;
  const struct {
    const char* text;
    Reason reason;
    std::vector<std::string> details;  // after the file
  } bads[] = {
      {R"({"ads":false,"x\n":1})", Reason::kBadSetting, {"x\n"}},
      {R"({"port":"82"})", Reason::kBadSetting, {"port"}},
      {R"({"hosts":[1]})", Reason::kBadSetting, {"hosts"}},
      {"[]", Reason::kSettingsNotAnObject, {}},
      {"{\n\"a\n", Reason::kSettingsMisspelt, {"2", "3"}},
      {"{\"港口\":80,\n  \"名字\": 阿帆}", Reason::kSettingsMisspelt, {"2", "9"}},
      {"", Reason::kSettingsMisspelt, {"1", "1"}},
  };
  const std::string file = folder.path() / "bad.json";
  for (const auto& bad : bads) {
    try {
      settings.Override(folder.Write("bad.json", bad.text));
      ADD_FAILURE() << bad.text;
    } catch (const Refusal& error) {
      // The message must stay on one line even when the key itself holds a line break.
      EXPECT_TRUE(Contains(error.what(), "bad.json") && !Contains(error.what(), "\n")) << error.what();
      EXPECT_EQ(error.reason, bad.reason) << bad.text;
      std::vector<std::string> details{file};
      details.insert(details.end(), bad.details.begin(), bad.details.end());
      EXPECT_EQ(error.details, details) << bad.text;
    }
  }
  EXPECT_THROW(settings.Override(folder.path()), std::runtime_error);
  EXPECT_TRUE(settings.Flag("ads"));
  EXPECT_EQ(settings.Int("port"), 81);
  EXPECT_EQ(settings.List("hosts"), std::vector<std::string>{"a"});

  // A text set by hand is shown as given in either script, unless its twin is set as well.
  settings.Set("name", "千帆远梦");
  settings.Set("nameTraditional", "千帆遠夢");
  EXPECT_EQ(settings.Text("name", true), "千帆遠夢");
  // Setting only the name drops the Traditional twin set earlier, which would otherwise show an
  // outdated text.
  settings.Override(folder.Write("own.json", R"({"name":"远帆"})"));
  EXPECT_EQ(settings.Text("name", false), "远帆");
  EXPECT_EQ(settings.Text("name", true), "远帆");
  settings.Override(folder.Write("own.json", R"({"name":"远帆","nameTraditional":"遠帆"})"));
  EXPECT_EQ(settings.Text("name", true), "遠帆");

  LogRecorder log;
  // Asking for a number as text gives an empty text and one logged error, without throwing.
  EXPECT_EQ(settings.Text("port"), "");
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace qianfan
