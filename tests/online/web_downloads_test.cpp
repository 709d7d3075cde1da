#include <mutex>

#include "engine/base/text.h"
#include "engine/net/network.h"
#include "online/server/location_by_ip.h"
#include "progression/store/exchange_manager.h"
#include "services/web_server.h"
#include "support/game_test.h"

namespace qianfan {
namespace {

const std::string kMark = "\xEF\xBB\xBF";
const std::string kTwoNotices = R"({"notice":[{"title":"旧"},{"title":"新","titleUpdate":"请更新"}]})";

// The game against web services whose files the test writes.
class NetDownloadsTest : public GameTest {
 protected:
  NetDownloadsTest() {
    for (const std::string path : {"/qfymCN/taptap/version.txt", "/qfymCN/taptap/notice_Info.txt", "/qfymCN/about.txt",
                                   "/dyndns/getip", "/location/ip"}) {
      web.Get(path, [this, file = path.substr(path.rfind('/') + 1)](const WebRequest& request) {
        const std::scoped_lock lock(mutex);
        if (file == "ip") query = request.query;
        return files[file];
      });
    }
    web.Start();
    for (const char* host : {"contentHost", "ipEchoHost", "mapHost"}) settings.Set(host, web.address());
    SkipFirstSteps();
  }

  void Serve(const std::string& file, const std::string& text) {
    const std::scoped_lock lock(mutex);
    files[file] = text;
  }
  std::map<std::string, std::string> LocationQuery() {
    const std::scoped_lock lock(mutex);
    return query;
  }
  void Download() {
    Run(0.01, 0.001);
    AwaitReply([] { return !TheNetwork().http.IsFetching(""); });
  }
  void Start() {
    Launch();
    Download();
    ASSERT_TRUE(RunUntil([&] { return Shows("TitleMenu"); }));
    Download();
  }
  void StartWithVersion(const std::string& version) {
    Serve("version.txt", R"({"version":")" + version + R"("})");
    Start();
  }

  std::mutex mutex;
  std::map<std::string, std::string> files;
  std::map<std::string, std::string> query;
  WebServer web;
};

TEST_F(NetDownloadsTest, ANewNoticeIsShownOnceAndAnUpdateAtEveryStart) {
  Serve("notice_Info.txt", kMark + kTwoNotices);
  StartWithVersion("0.9.0");
  EXPECT_EQ(TextOf("txNoticeTitle"), "新");
  for (const char* nothingNew : {"0.9.0", "9.9", "9.9.x", ""}) {
    StartWithVersion(nothingNew);
    EXPECT_FALSE(Shows("NoticeDialog")) << nothingNew;
  }

  StartWithVersion("99.0.0");
  EXPECT_EQ(TextOf("txNoticeTitle"), "请更新");
  EXPECT_FALSE(Shows("appstoreUpdate")) << "there is no store page to open";
  settings.Set("storePageUrl", std::string("https://store.invalid/game"));
  Start();
  Press("appstoreUpdate");
  EXPECT_EQ(desktop.opened, Lines{"https://store.invalid/game"});
  EXPECT_EQ(Profile().gameVersion, "0.9.0");
}

TEST_F(NetDownloadsTest, FilesLoseTheirFirstThreeBytesAndEveryCloseEndsTheNotice) {
  Serve("notice_Info.txt", kTwoNotices);
  Serve("about.txt", kMark + R"({"about":"关于"})");
  Start();
  EXPECT_EQ(ExchangeManager::instance->strAbout, "关于");
  Press("btnSetting");
  Press("btnNotice");
  Download();
  EXPECT_EQ(TextOf("txNoticeTitle"), "");
  EXPECT_TRUE(Registry().tag_hasAnounce);
  Press("close_Btn");
  EXPECT_FALSE(Registry().tag_hasAnounce);
}

TEST_F(NetDownloadsTest, OnlyAnAddressGoesFromTheEchoToTheMapService) {
  using Query = std::map<std::string, std::string>;
  settings.Set("mapAccessKey", std::string("SECRET"));
  Serve("getip", "1.2.3.4&ak=other#");
  Serve("ip", R"({"content":{}})");
  Start();
  EXPECT_EQ(LocationQuery(), (Query{{"ak", "SECRET"}, {"coor", "bd09ll"}, {"ip", ""}}));
  EXPECT_EQ(LocationByIP::instance->currentLocation, "");

  Serve("getip", "2001:db8::1\r\nmore");
  Serve("ip", R"({"content":{"address_detail":{"province":"北京市"}}})");
  Start();
  EXPECT_EQ(LocationQuery()["ip"], "2001:db8::1");
  EXPECT_EQ(LocationByIP::instance->currentLocation, "北京市");
  EXPECT_FALSE(Mentions(log.TakeLines(), "SECRET"));
}

}  // namespace
}  // namespace qianfan
