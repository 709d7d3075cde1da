#include "engine/net/frames.h"
#include "engine/net/network.h"
#include "online/server/location_by_ip.h"
#include "online/server/net_manager.h"
#include "progression/store/exchange_manager.h"
#include "raw_socket.h"
#include "services/services_host.h"
#include "support/game_test.h"

namespace qianfan {
namespace {

class NetServicesTest : public GameTest {
 protected:
  void LiveOnce(Money money) {
    BeginLife();
    ThePlayer().money = money;
    Retire();
    LeaveSettlement();
  }
  // Its first line, or why it has none.
  std::string OpenList(const char* tab) {
    Press("btnTop");
    Press(tab);
    RunUntil([&] { return !Shows("objLoading"); });
    std::string line = Shows("txGetDataFail") ? TextOf("txGetDataFail") : TextOf("txSelfNo");
    if (Shows("tfWorldTop/0")) line += " " + TextOf("tfWorldTop/0/province") + " " + TextOf("tfWorldTop/0/money");
    Press("close_Btn");
    return line;
  }
};

TEST_F(NetServicesTest, TheBestScoreOfASeasonOutlastsARestartAndBecomesLastSeasons) {
  settings.Set("standInProvince", std::string("海南省"));
  StartAtTitle();
  EXPECT_EQ(OpenList("tabWorld"), Tr("tx_code_notInTop"));
  LiveOnce(5'000);
  EXPECT_EQ(OpenList("tabWorld"), "1 海南省 5,000");
  LiveOnce(7'000);
  LiveOnce(6'000);
  ReachTitle();
  EXPECT_EQ(OpenList("tabWorld"), "1 海南省 7,000");
  EXPECT_EQ(OpenList("tabFormer"), Tr("tx_code_notInTop"));

  settings.Set("targetSeason", 2.0);
  ReachTitle();
  EXPECT_EQ(OpenList("tabWorld"), Tr("tx_code_notInTop"));
  EXPECT_EQ(OpenList("tabFormer"), "1 海南省 7,000");
}

// What a real service sends is shown as sent, but the stand-ins are the game's own and speak as it does.
TEST_F(NetServicesTest, TheStandInsSpeakInThePlayersScript) {
  language = LanguageType::ChineseTraditional;
  Launch();
  Press("agree_Btn");
  EXPECT_TRUE(TextOf("txSample").starts_with("張三 ")) << TextOf("txSample");
  PassFirstScene();
  ASSERT_TRUE(RunUntil([&] { return Shows("txNoticeContent") && !TextOf("txNoticeContent").empty(); }));
  EXPECT_EQ(TextOf("txNoticeTitle"), "開航公告");
  EXPECT_TRUE(TextOf("txNoticeContent").starts_with("歡迎登船")) << TextOf("txNoticeContent");
  EXPECT_TRUE(ExchangeManager::instance->strAbout.starts_with("《千帆遠夢》"));
}

TEST_F(NetServicesTest, TheGameIsPlayedThroughAnOutageAndCatchesUpAfterIt) {
  SkipFirstSteps();
  Launch();
  Services().SetDown(true);
  RunUntil([&] { return Shows("TitleMenu"); });
  LiveOnce(9'000);
  EXPECT_EQ(OpenList("tabWorld"), Tr("tx_code_BadNet"));

  Services().SetDown(false);
  TheNetwork().unplugged = true;
  EXPECT_EQ(OpenList("tabWorld"), Tr("tx_code_PleaseConnectNet"));

  TheNetwork().unplugged = false;
  LiveOnce(5'000);
  EXPECT_EQ(OpenList("tabWorld"), "1 " + LocationByIP::instance->currentLocation + " 5,000");
}

TEST_F(NetServicesTest, AFullListOfTheLongestNamesFitsAFrameAndAMalformedFrameClosesOnlyItsConnection) {
  StartInLife();
  RawSocket vandal;
  ASSERT_TRUE(vandal.Connect(Services().GameServerAddress().port));
  vandal.Write("GET / HTTP/1.1\r\n\r\n");
  EXPECT_EQ(vandal.Read(1), "");

  const std::string longText = ToJson(std::string(500, '\1'));
  for (int player = 1; player <= 120; ++player) {
    NetManager::instance->SocketSend("report_user_data_qualifying_plat",
                                     Format(R"({{"openid":"{0}","name":{1},"province":{1},"money":{2}}})", player,
                                            longText, -9'000'000'000'000'000'000 + player));
  }
  Press("objTopButton");
  Press("btnCountryTop");
  Run(1);
  EXPECT_EQ(RowsOf("tfWorldTop").size(), 100);
  EXPECT_EQ(TextOf("tfWorldTop/0/money"), "-8,999,999,999,999,999,880");
}

TEST_F(NetServicesTest, TheGameServerHangsUpOnAClientThatReadsNoneOfItsReplies) {
  StartAtTitle();
  RawSocket greedy;
  ASSERT_TRUE(greedy.Connect(Services().GameServerAddress().port));
  std::string beats;
  for (int i = 0; i < 1000; ++i) beats += GetDataPackage(R"(["heart_beat"])");
  int written = 0;
  while (written < 1000 && greedy.Write(beats)) ++written;
  EXPECT_LT(written, 1000);
}

TEST_F(NetServicesTest, TheWebServicesRefuseABodyTooLongToKeepOrOfNoLength) {
  StartAtTitle();
  const std::string address = Services().WebAddress("anti_host");
  for (const char* body : {"Content-Length: 1000000000000", "Transfer-Encoding: chunked"}) {
    RawSocket greedy;
    ASSERT_TRUE(greedy.Connect(std::stoi(address.substr(address.rfind(':') + 1))));
    greedy.Write(std::string("POST /any HTTP/1.1\r\nHost: 127.0.0.1\r\n") + body + "\r\n\r\n");
    EXPECT_EQ(greedy.Read(12), "HTTP/1.1 413") << body;
  }
}

TEST_F(NetServicesTest, TheLocalListPutsThePlayerBehindAnEqualFortune) {
  const std::tuple<Money, const char*, std::string> cases[] = {{10'000'000'000, "2.", "Top 1"},
                                                               {100'000'001, "4.", "tx_code_ECount_summ"},
                                                               {999'999, "7.", "tx_code_NotDuringTop"}};
  StartInLife();
  for (const auto& [money, place, wealthClass] : cases) {
    ThePlayer().money = money;
    Press("objTopButton");
    const std::string row = "arrObjTopItem/" + ToText(place[0] - '1');
    EXPECT_EQ(TextOf(row + "/name"), Profile().name);
    EXPECT_EQ(TextOf(row + "/No"), place);
    EXPECT_EQ(TextOf("level_Text"), wealthClass.starts_with("Top") ? wealthClass : Tr(wealthClass));
    Press("close_Btn");
  }
}

}  // namespace
}  // namespace qianfan
