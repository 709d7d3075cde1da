/*
 * Plays the server's side of a real loopback connection and checks what the game sends, delivers
 * to its receivers and recovers from. The test writes and reads raw bytes, while the game's socket
 * works beside it and hands over frames when a tick polls it. A frame is a header with its length,
 * then a JSON array of a name and an optional body. Each new connection has to be accepted with
 * AwaitConnection before the test can use it; bodies named "news" collect in one list.
 */
#include "online/server/net_manager.h"

#include "engine/base/format.h"
#include "engine/net/frames.h"
#include "engine/net/network.h"
#include "online/server/net_probes.h"
#include "raw_socket.h"
#include "support/game_test.h"

namespace qianfan {
namespace {

std::string Repeated(const std::string& bytes, std::size_t times) {
  std::string all;
  for (std::size_t i = 0; i < times; ++i) all += bytes;
  return all;
}

struct Greeting {
  std::string name;
  Money money = 0;
  JSON_FIELDS(name, money)
};

// The game against a server that the test plays itself.
class NetClientTest : public GameTest, public IRecieveFromServer {
 protected:
  NetClientTest() {
    // It needs a look-up, as "localhost" does, but gives 127.0.0.1 on every machine and never ::1.
    settings.Set("gameServerHost", std::string("127.1"));
    settings.Set("gameServerPort", static_cast<double>(server.Bind()));
  }

  // The live status runs ahead of status(), which reports a closed connection once the received
  // frames have been taken.
  static bool Connected() { return TheNetwork().socket.LiveStatus().state == FrameClient::State::kOpen; }

  static NetManager& Net() { return *NetManager::instance; }
  void OnRecieve(const std::string& funcbody) override { bodies.push_back(funcbody); }

  void StartConnected() {
    server.Listen();
    StartAtTitle();
    Net().RegisterFromServer(*this, "news");
    AwaitConnection();
  }
  // The kernel completes a connection before it is accepted, so the game can be initialised while
  // its call still waits here.
  void AwaitConnection() {
    ASSERT_TRUE(AwaitReply([&] { return server.HasCaller() && Net().isInit; }));
    server.Accept();
  }
  // The length in the header includes the header itself. A short header, from a quiet or closed
  // connection, gives an empty string.
  std::string ReadFrame() {
    const std::string header = server.Read(kFrameHeaderSize);
    return header.size() == kFrameHeaderSize ? server.Read(bytesToInt(header, 0) - kFrameHeaderSize) : "";
  }
  void AwaitBodies(std::size_t count) {
    EXPECT_TRUE(AwaitReply([&] { return bodies.size() >= count; }));
  }

  RawSocket server;
  Lines bodies;
};

TEST_F(NetClientTest, SendsFramesOfPureAscii) {
  StartConnected();
  Net().SocketSend("heart_beat");
  // 14 characters and 5 bytes of header make 19, or 0x13; the explicit size keeps the zero bytes
  // in the string.
  EXPECT_EQ(server.Read(19), std::string("\x13\0\0\0\x02[\"heart_beat\"]", 19));
  // The number is beyond 2^53, so a detour through double would change its last digit. The
  // backslash before uab must stay escaped, or a reader would take the two for a Unicode escape.
  Net().SocketSend("hello", Greeting{"帆😀\n\\uab\x7F", 9'000'000'000'000'000'001});
  EXPECT_EQ(ReadFrame(), R"(["hello",{"name":"\u5E06\uD83D\uDE00\u000A\\uab\u007F","money":9000000000000000001}])");
  Net().SocketSend("hello", "{}");
  EXPECT_EQ(ReadFrame(), R"(["hello",{}])");
}

TEST_F(NetClientTest, DeliversRepliesWholeAndInOrderHoweverTheyAreCut) {
  StartConnected();
  const std::string longest = '{' + std::string(kLongestFrame - 16, ' ') + '}';
  for (const char byte : GetDataPackage(R"(["news",{"err":"ok"}])")) {
    server.Write({&byte, 1});
    // Pumps the game for 2 ms between bytes, so that the frame arrives in pieces.
    AwaitReply([] { return false; }, 0.002);
  }
  std::string joined;
  // The first three are dropped: empty, not JSON, and for a name that nobody registered. A missing
  // body arrives as an empty string, and a body sent as a quoted string is unquoted.
  for (const char* text : {"", "garbage", R"(["nobody",{}])", R"(["news"])", R"(["news","{\"a\":1}"])"}) {
    joined += GetDataPackage(text);
  }
  server.Write(joined + GetDataPackage(JsonTools::StrToJson("news", longest)));
  AwaitBodies(4);
  EXPECT_EQ(bodies, (Lines{R"({"err":"ok"})", "", R"({"a":1})", longest}));
}

TEST_F(NetClientTest, RecoversFromAServerThatSendsGarbageOrDiesMidFrame) {
  StartConnected();
  const std::string good = GetDataPackage(R"(["news",{}])");
  const std::string tooLong = GetDataPackage(std::string(kLongestFrame - kFrameHeaderSize + 1, 'x'));
  // A length shorter than the header, one with every bit set, a frame one byte over the limit, and
  // a frame cut short. The game hangs up on the first three itself; the last is a valid beginning,
  // so the server has to close.
  for (const std::string& bad :
       {std::string("\x04\0\0\0", 4), std::string("\xFF\xFF\xFF\xFF"), tooLong, good.substr(0, 9)}) {
    server.Write(bad);
    if (good.starts_with(bad)) server.HangUp();
    ASSERT_TRUE(AwaitReply([] { return !Net().isInit; }));

    // With the connection gone a send is lost but starts a new connection; the second must not
    // start another.
    Net().SocketSend("dropped");
    Net().SocketSend("dropped");
    AwaitConnection();
    Net().SocketSend("next");
    EXPECT_EQ(ReadFrame(), R"(["next"])");
    server.Write(good);
    AwaitBodies(1);
    EXPECT_EQ(std::exchange(bodies, {}), Lines{"{}"});
    EXPECT_FALSE(server.HasCaller()) << "two sends made two connections";
  }
}

TEST_F(NetClientTest, AServerThatNeverStopsSendingIsHungUpOnAndTheGameGoesOn) {
  const std::string small = GetDataPackage(R"(["news",{}])");
  const std::string longest = GetDataPackage(JsonTools::StrToJson("news", std::string(kLongestFrame - 14, ' ')));
  ASSERT_EQ(std::ssize(longest), kLongestFrame);
  // Too many frames; and too many bytes in fewer frames than may wait.
  const std::pair<std::string, std::size_t> floods[] = {{Repeated(small, 1024), 300},
                                                        {longest, kMostWaitingFrames - 1}};
  StartConnected();
  // No tick runs during the writing, so frames pile up until a limit is passed and the hang-up
  // makes Write fail.
  for (const auto& [bytes, most] : floods) {
    std::size_t written = 0;
    while (written < most && server.Write(bytes)) ++written;
    ASSERT_TRUE(AwaitReply([] { return !Net().isInit; })) << written;
    EXPECT_TRUE(Mentions(log.TakeLines(), "faster"));

    Net().SocketSend("dropped");
    AwaitConnection();
    server.Write(small);
    AwaitBodies(1);
    bodies.clear();
  }
}

TEST_F(NetClientTest, AServerIsHungUpOnWhileItsRepliesWaitUnparsed) {
  StartConnected();
  Net().SetIsInItFalse();
  // As much as the game takes in a tick, again and again.
  const std::string burst = Repeated(GetDataPackage(R"(["news",{}])"), kFramesPerPoll);
  for (std::size_t sent = 0; sent < 100 * kFramesPerPoll && Connected(); sent += kFramesPerPoll) {
    server.Write(burst);
    // Waits until the whole burst is in, so that the next tick can take it: the replies then pile
    // up unparsed behind the socket, not in its queue.
    AwaitReply([&] {
      return !Connected() ||
             std::cmp_greater_equal(TheNetwork().socket.LiveStatus().traffic.replies, sent + kFramesPerPoll);
    });
    Run(0.1);
  }
  EXPECT_FALSE(Connected());
  EXPECT_TRUE(Mentions(log.TakeLines(), "faster"));
}

TEST_F(NetClientTest, EachTickTakesAFewFramesAndAllThatCameBeforeAHangUp) {
  StartConnected();
  RawSocket other;
  const int port = other.Bind();
  other.Listen();
  FrameClient client;
  client.Connect({"127.0.0.1", port});
  ASSERT_TRUE(AwaitReply([&] { return other.HasCaller(); }));
  other.Accept();
  const std::size_t count = 2 * kFramesPerPoll + kFramesPerPoll / 2;
  std::string burst;
  for (std::size_t i = 0; i < count; ++i) burst += GetDataPackage(ToText(i));
  other.Write(burst);
  other.HangUp();
  // The socket has seen the hang-up by now, while the frames still wait for the first Poll.
  ASSERT_TRUE(AwaitReply([&] { return client.LiveStatus().state == FrameClient::State::kClosed; }));

  std::vector<std::size_t> perTick;
  Lines texts;
  while (client.status().state != FrameClient::State::kClosed && perTick.size() < 10) {
    client.Poll();
    const Lines taken = client.TakeReceived();
    perTick.push_back(taken.size());
    texts.insert(texts.end(), taken.begin(), taken.end());
  }
  // The hang-up shows once the last frame has been taken.
  EXPECT_EQ(perTick, (std::vector<std::size_t>{kFramesPerPoll, kFramesPerPoll, kFramesPerPoll / 2, 0}));
  ASSERT_EQ(texts.size(), count);
  EXPECT_EQ(texts.back(), ToText(count - 1));
}

TEST_F(NetClientTest, ReconnectsWhenNoAwaitedReplyComes) {
  StartConnected();
  Net().SocketSend("get_user_ranklist");
  // The heartbeat reply answers a request other than the one sent. The news behind it proves, on
  // arrival, that the reply has been handled.
  server.Write(GetDataPackage(R"(["heart_beat_rsp",{}])") + GetDataPackage(R"(["news",{}])"));
  AwaitBodies(1);
  Run(11);
  Net().SocketSend("heart_beat");
  ReadFrame();
  EXPECT_EQ(ReadFrame(), R"(["heart_beat"])") << "any awaited reply satisfies the watchdog";

  // The unanswered heartbeat is given about three seconds: no new connection after 2.9, one after
  // 3.2.
  Run(2.9);
  EXPECT_FALSE(server.HasCaller());
  Run(0.3);
  AwaitConnection();
}

TEST_F(NetClientTest, AListFailsWhileTheServerIsAbsentOrSilentAndLoadsOnceItAnswers) {
  StartAtTitle();
  Press("btnTop");
  ASSERT_TRUE(AwaitReply([&] { return Mentions(log.TakeLines(), "重新建立链接"); }));
  Run(10.5);
  EXPECT_EQ(TextOf("txGetDataFail"), Tr("tx_code_BadNet"));
  AwaitReply([] { return TheNetwork().socket.status().state == FrameClient::State::kClosed; });

  server.Listen();
  Press("btnReconnect");
  AwaitConnection();
  const std::string request =
      R"(["get_user_ranklist",{"openid":")" + Registry().GetGuestId() + R"(","plat":"android"}])";
  EXPECT_EQ(ReadFrame(), request) << "the request waited for the connection";
  server.Write(GetDataPackage(R"(["get_user_ranklist_rsp",{"err":"busy"}])") + GetDataPackage(R"(["news",{}])"));
  // The news behind the busy reply shows that the reply was read, and still the list goes on
  // loading.
  Net().RegisterFromServer(*this, "news");
  AwaitBodies(1);
  EXPECT_TRUE(Shows("objLoading"));
  Run(10.5);

  Press("btnReconnect");
  Run(0.1);
  ReadFrame();
  server.Write(GetDataPackage(R"(["get_user_ranklist_rsp",{"err":"ok","userNo":1,"ranklist":[
      {"No":1,"province":"<b>省","name":"</color><b>{0}","money":1234567}]}])"));
  ASSERT_TRUE(AwaitReply([&] { return Shows("tfWorldTop/0"); }));
  // Text from the server appears as it is, neither as markup nor as a placeholder.
  EXPECT_EQ(TextOf("tfWorldTop/0/name"), "</color><b>{0}");
  EXPECT_EQ(TextOf("tfWorldTop/0/province"), "<b>省");
  EXPECT_EQ(TextOf("tfWorldTop/0/money"), "1,234,567");
  EXPECT_FALSE(Shows("txGetDataFail"));
}

TEST_F(NetClientTest, TheDevelopmentProbesSendOnceConnected) {
  StartConnected();
  Net().SocketQuit();
  Net().StartTask(CommitData("a", 70, 5));
  Run(1);
  Net().InitNet();
  AwaitConnection();
  Net().Create<NetTest>(NetTest::Probe::kRankList);
  Run(1.5);
  EXPECT_TRUE(ReadFrame().starts_with(R"(["report_user_data",{"openid":")" + Registry().GetGuestId() +
                                      R"(","name":"a","age":70,"money":5,"province":"\u)"));
  EXPECT_EQ(ReadFrame(), R"(["get_user_ranklist"])");
}

TEST_F(NetClientTest, QuittingWaitsForNoSilentServer) {
  RawSocket web;
  settings.Set("contentHost", "http://127.0.0.1:" + ToText(web.Bind()));
  web.Listen();
  StartConnected();
  // Three things could hold up the end: a web server that never answers, a frame of which 8 bytes
  // came, and 15 MB that nobody reads. Quit must give up on them within five seconds.
  server.Write(GetDataPackage("never finished").substr(0, 8));
  for (int i = 0; i < 500; ++i) Net().SocketSend("unread", std::string(30'000, ' '));

  const auto start = std::chrono::steady_clock::now();
  Quit();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace qianfan
