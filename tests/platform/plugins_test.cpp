#include <csignal>

#include "platform/platform_test.h"
#include "platform/plugins/analytics_ctrl.h"
#include "platform/plugins/channel_config.h"
#include "platform/plugins/crash_reporter_controller.h"
#include "platform/plugins/file_analytics.h"
#include "platform/plugins/file_crash_reports.h"
#include "platform/plugins/public_tools.h"
#include "support/packed_files.h"

namespace qianfan {
namespace {

using PluginsTest = PlatformTest;

TEST_F(PluginsTest, APlayerRegistersOnceAndEachPauseReportsTheTimeSinceTheLast) {
  SkipFirstSteps();
  Launch();
  for (const double seconds : {95.5, 10.0}) {
    Run(seconds, 0.5);
    game().Pause(true);
    game().Pause(false);
  }
  Launch();

  EXPECT_EQ(Tracked("register").size(), 1);
  EXPECT_EQ(store->GetString("register_time"), "2026-3-4");
  EXPECT_EQ(Tracked("login"), (Lines{R"("event":"login","channel":"desktop","first_login":true})",
                                     R"("event":"login","channel":"desktop","first_login":false})"}));
  EXPECT_EQ(Tracked("logout"), (Lines{R"("event":"logout","channel":"desktop","online_time":95})",
                                      R"("event":"logout","channel":"desktop","online_time":10})"}));
}

TEST_F(PluginsTest, TheAnalyticsFileDoesNotGrowForEver) {
  SkipFirstSteps();
  Launch();
  const std::string filling(10'000, 'x');
  for (int event = 0; event < 100; ++event) AnalyticsCtrl::Instance().Track("filler", {{"text", filling}});
  for (const char* name : {"analytics.jsonl", "analytics.jsonl.1"}) {
    EXPECT_LT(std::filesystem::file_size(dataFolder / name), FileAnalytics::kMostBytes + 2 * filling.size());
  }
}

TEST_F(PluginsTest, AFaultyChannelTableStillStartsTheGame) {
  const std::string shippedKey = settings.Text("packedTableKey");
  std::string table = packed_files::Layout(
      {"keyName", "config_content"}, {{"channel", "hykb,1"}, {"channel", "again"}, {"//codeId", "x"}, {"odd", "x"}});
  for (std::size_t i = 0; i < table.size(); ++i) table[i] ^= shippedKey[i % 22] ^ packed_files::kKey[i % 22];
  content.Replace("AutoConfig/ChannelConfig.data", packed_files::Pack(table));
  settings.Set("adUnitId", "default-unit");
  settings.Set("forumPageUrl", "https://forum.invalid/");
  StartAtTitle();

  EXPECT_EQ(ChannelConfig::Instance().Get(ChannelConfigType::channel), "hykb,1");
  EXPECT_FALSE(Shows("btnRecommendGame")) << "it has no address";
  Press("btnCommercialMyth");
  EXPECT_EQ(desktop.opened, Lines{"https://forum.invalid/"});
  Press("btnWatchADGetTalent");
  EXPECT_TRUE(Contains(Tracked("ad_start").at(0), "default-unit"));
}

TEST(CrashReportDeathTest, ACrashLeavesItsReasonAndABacktrace) {
  const auto crashWith = [](void (*crash)()) {
    FileCrashReports reports("");
    reports.SetDebugMode(true);
    reports.Init("app");
    reports.EnableExceptionHandler();
    [crash]() noexcept { crash(); }();
  };
  EXPECT_DEATH(crashWith([] { std::raise(SIGILL); }), "\\(app\\): Illegal instruction\n.*rule_tests");
  EXPECT_DEATH(crashWith([] { CrashReporterController::ProvokeCrash(); }), "\\(app\\): stoi\n.*rule_tests");
}

TEST(PublicToolsTest, OnlyAWellFormedOlderVersionIsOutdated) {
  const std::vector<std::tuple<const char*, const char*, bool>> cases{
      {"1.2.10", "1.3.0", true}, {"1.2.9", "1.2.10", true},   {"1.2.10", "1.2.10", false}, {"2.0.0", "1.9.9", false},
      {"1.0.0", "2.0", false},   {"1.0.0", "2.0.0.1", false}, {"1.0.0", "<html>", false},  {"", "1.0.0", false}};
  for (const auto& [local, net, outdated] : cases) {
    EXPECT_EQ(PublicTools::CheckVersion(local, net), outdated) << local << " against " << net;
  }
}

}  // namespace
}  // namespace qianfan
