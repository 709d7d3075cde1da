#include <cstdlib>
#include <mutex>

#include "engine/host/sqlite_store.h"
#include "platform/compliance/anti_manager.h"
#include "platform/compliance/anti_validation.h"
#include "platform/compliance/local_user.h"
#include "platform/platform_test.h"
#include "services/services_host.h"

namespace qianfan::Tarn {
namespace {

constexpr const char* kAdultNumber = ComplianceService::kSampleNumber;
constexpr const char* kMinorNumber = "110000201501010001";

std::int64_t StampOf(DateTime inChina) {
  return std::chrono::floor<std::chrono::seconds>(inChina.time_since_epoch() - std::chrono::hours(8)).count();
}

class ComplianceTest : public PlatformTest {
 protected:
  void TearDown() override {
    PlatformTest::TearDown();
    peer.reset();
  }

  void ReachIdentityPanel() {
    Launch();
    Press("agree_Btn");
    Run(0.1);
    Press("agreeToggle");
  }
  // Returns the message that it earns, if any.
  std::string Submit(const std::string& name, const std::string& number) {
    Type("name_InputField", name);
    Type("idCard_InputField", number);
    Press("ok_Button");
    AwaitReply([this] { return !NetWorkHttp::Instance().IsBusy(); });
    return Shows("msgContent") ? TextOf("msgContent") : "";
  }
  void StartAsMinor() {
    SkipFirstSteps();
    store->SetString("birthday", "20150101");
    Launch();
  }

  // A service of the test's own, which answers each path with `replies` and keeps the requests.
  void UsePeer() {
    peer.emplace();
    for (const std::string path : {"/queryPublicKey", "/queryIdentityAuth", "/querySvrTime"}) {
      const auto answer = [this, path](const WebRequest& request) {
        const std::lock_guard lock(mutex_);
        requests_[path] = request.body;
        return replies_[path];
      };
      peer->Get(path, answer);
      peer->Post(path, answer);
    }
    peer->Start();
    settings.Set("anti_host", peer->address());
  }
  void Reply(const std::string& path, const std::string& body) {
    const std::lock_guard lock(mutex_);
    replies_[path] = body;
  }
  void ReplyWithKey(const std::string& pem) { Reply("/queryPublicKey", R"({"pub-key":)" + ToJson(pem) + "}"); }
  std::string RequestTo(const std::string& path) {
    const std::lock_guard lock(mutex_);
    return requests_[path];
  }
  void AwaitPeer() {
    AwaitReply([] { return !NetWorkHttp::Instance().IsBusy(); });
  }

  // What a command prints, run in the data folder.
  std::string Shell(const std::string& command) const {
    EXPECT_EQ(std::system(("cd " + dataFolder.string() + " && (" + command + ") >out 2>/dev/null").c_str()), 0)
        << command;
    return ReadWholeFile(dataFolder / "out");
  }

  std::optional<WebServer> peer;

 private:
  std::mutex mutex_;
  std::map<std::string, std::string> replies_;
  std::map<std::string, std::string> requests_;
};

TEST_F(ComplianceTest, TheSecondRefusalQuitsAndConsentIsAskedOnlyUntilItIsGiven) {
  Launch();
  EXPECT_EQ(GameDataController::_instance, nullptr) << "the game is not there yet";
  Press("regexLinkText/1");
  EXPECT_EQ(TextOf("title"), "用户协议");
  EXPECT_TRUE(Contains(TextOf("content"), "10、其他"));
  Press("close_Btn");
  Press("regexLinkText/3");
  EXPECT_TRUE(Contains(TextOf("content"), "十、联系我们\n" + settings.Text("companyName")));
  Press("close_Btn");

  Press("reject_Btn");
  EXPECT_EQ(TextOf("msgContent"), "需要同意才能继续游戏");
  Run(3.1);
  EXPECT_FALSE(Shows("msgContent") || desktop.askedToQuit);
  Press("reject_Btn");
  EXPECT_TRUE(desktop.askedToQuit);

  Launch();
  Press("agree_Btn");
  Launch();
  EXPECT_EQ(Top().name(), "IdentityDialog");
}

TEST_F(ComplianceTest, TheLegalPagesNameTheGameAndItsMakersInThePlayersScript) {
  language = LanguageType::ChineseTraditional;
  Launch();
  for (const std::string link : {"regexLinkText/1", "regexLinkText/3"}) {
    Press(link);
    const std::string page = TextOf("content");
    EXPECT_TRUE(Contains(page, "《千帆遠夢》") && Contains(page, "千帆遠夢製作組")) << link;
    EXPECT_FALSE(Contains(page, "千帆远梦") || Contains(page, "制作组")) << link;
    Press("close_Btn");
  }
}

TEST_F(ComplianceTest, ThePanelNamesTheFirstFaultAndEachRefusalOfTheService) {
  ReachIdentityPanel();
  Press("agreeToggle");
  EXPECT_EQ(Submit("", ""), "请先阅读并同意认证服务协议");
  Press("xieyiLinkText/1");
  Press("btnAccept");
  EXPECT_EQ(Submit("", ""), "身份证号不能为空");
  EXPECT_EQ(Submit("", "1"), "姓名不能为空");
  EXPECT_EQ(Submit("x", "1"), "身份证格式不正确");
  EXPECT_EQ(Submit("x", kAdultNumber), "姓名格式错误");

  const std::map<int, std::string> refusals{{400, "身份证信息错误"},
                                            {502, "身份证信息错误"},
                                            {500, "服务器维护，请稍候再试"},
                                            {501, "身份信息不匹配"},
                                            {999, "未知错误"}};
  for (const auto& [code, message] : refusals) {
    Services().compliance.forcedCode = code;
    EXPECT_EQ(Submit("张三", kAdultNumber), message);
  }
  Services().compliance.forcedCode = 0;
  Services().compliance.fixedTime = StampOf(MakeDateTime(1989, 1, 1));
  EXPECT_EQ(Submit("张三", kAdultNumber), "实名认证信息处理错误");
  EXPECT_FALSE(LocalUser::HasAntiAddiction());
}

TEST_F(ComplianceTest, AKeyThatDidNotArriveIsAskedForAgainAndTheIdentityIsWrittenNowhere) {
  store = std::make_unique<SqliteStore>(dataFolder);
  Launch();
  Services().SetDown(true);
  Press("agree_Btn");
  Run(0.1);
  Press("agreeToggle");
  Services().SetDown(false);
  EXPECT_EQ(Submit("张三", kAdultNumber), "未知错误");
  EXPECT_EQ(Submit("张三", kAdultNumber), "");
  EXPECT_TRUE(RunUntil([this] { return Shows("TitleMenu"); }));
  EXPECT_EQ(LocalUser::GetBirthday(), "19900101");

  Quit();
  std::string written = Join(log.TakeLines(), "\n");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder)) {
    if (entry.is_regular_file()) written += ReadWholeFile(entry.path());
  }
  EXPECT_TRUE(Contains(written, "19900101"));
  EXPECT_FALSE(Contains(written, "张三") || Contains(written, kAdultNumber));
}

TEST_F(ComplianceTest, TheOpensslCommandDecryptsWhatIsSent) {
  UsePeer();
  ReplyWithKey(Shell("openssl genrsa -out key.pem 1024 && openssl rsa -in key.pem -pubout"));
  ReachIdentityPanel();
  AwaitPeer();
  EXPECT_FALSE(Shows("btnSample")) << "this service is no stand-in";
  Submit("阿依·古丽", kAdultNumber);

  const AntiData sent = FromJson<AntiData>(RequestTo("/queryIdentityAuth")).value();
  EXPECT_EQ(sent.uid, store->GetString("openid"));
  const std::string key =
      Shell("echo " + sent.encryptkey + " | base64 -d | openssl pkeyutl -decrypt -inkey key.pem | tee one-time");
  EXPECT_EQ(key.size(), 32);
  const std::string decrypt = " | openssl enc -d -a -A -aes-256-cbc -iv 0 -K $(sha256sum <one-time | cut -c1-64)";
  EXPECT_EQ(Shell("echo " + sent.name + decrypt), "阿依·古丽");
  EXPECT_EQ(Shell("echo " + sent.idCardNo + decrypt), kAdultNumber);

  EXPECT_EQ((RSAPEM{.priKeyPemString = ReadWholeFile(dataFolder / "key.pem")}.DeEncrypt(sent.encryptkey)), key);
  EXPECT_EQ(AES::AESDecrypt(sent.idCardNo, key), kAdultNumber);
}

TEST_F(ComplianceTest, NoFaultyReplyEndsInSilence) {
  UsePeer();
  ReplyWithKey("not a key");
  ReachIdentityPanel();
  AwaitPeer();
  ReplyWithKey(crypto::RsaKey::Generate()->PublicPem());
  EXPECT_EQ(Submit("张三", kAdultNumber), "未知错误");
  EXPECT_EQ(RequestTo("/queryIdentityAuth"), "");

  for (const char* reply : {"<html>", "[]", "{}", R"({"code":200})", R"({"code":200,"data":7})",
                            R"({"code":200,"data":{"birthday":"1990-1-1","time":1800000000}})"}) {
    Run(4);
    Reply("/queryIdentityAuth", reply);
    EXPECT_EQ(Submit("张三", kAdultNumber), "未知错误") << reply;
  }
  Reply("/queryIdentityAuth", R"({"code":"200","data":{"birthday":"19900101","time":"1800000000"}})");
  Submit("张三", kAdultNumber);
  EXPECT_TRUE(Shows("LoadingScreen"));
}

TEST_F(ComplianceTest, AServiceElsewhereIsNotAskedWithoutHttps) {
  UsePeer();
  // The second would reach the peer, were it taken for this machine's own address.
  const std::string disguised = ReplaceAll(peer->address(), "http://", "http://localhost:1@");
  for (const std::string& host : {std::string("http://127.0.0.1.example.invalid"), disguised}) {
    settings.Set("anti_host", host);
    store->SetInt("agreePrivacy", 1);
    Launch();
    AwaitPeer();
    EXPECT_TRUE(Mentions(log.TakeLines(), "over HTTPS")) << host;
  }
  EXPECT_EQ(RequestTo("/queryPublicKey"), "");
}

TEST_F(ComplianceTest, AMinorIsStoppedOutsideTheHourByTheServicesClock) {
  ReachIdentityPanel();
  Services().compliance.fixedTime = StampOf(MakeDateTime(2026, 3, 7, 21));
  Submit("李四", kMinorNumber);
  RunUntil([this] { return Shows("TitleMenu"); });
  EXPECT_FALSE(CanPress("btnStart"));
  Press("MinorNotice/ok_Button");
  EXPECT_TRUE(desktop.askedToQuit);

  // A Saturday; then a Thursday that is a holiday, which the start before has learnt of.
  for (const DateTime allowed : {MakeDateTime(2026, 3, 7, 20, 59), MakeDateTime(2026, 10, 1, 20)}) {
    Launch();
    Services().compliance.fixedTime = StampOf(allowed);
    EXPECT_TRUE(RunUntil([this] { return CanPress("btnStart"); }));
  }
}

TEST_F(ComplianceTest, WithoutAReadableTimeTheDevicesClockDecides) {
  UsePeer();
  for (const char* reply : {"<html>", "{}"}) {
    Reply("/querySvrTime", reply);
    StartAsMinor();
    AwaitPeer();
    EXPECT_TRUE(Shows("MinorNotice")) << reply;
  }
  clock.now = MakeDateTime(2026, 3, 6, 20);
  StartAsMinor();
  AwaitPeer();
  EXPECT_FALSE(Shows("MinorNotice"));
}

TEST_F(ComplianceTest, ABadStoredBirthdayAsksAgainOverTheGameWhichIsNotLoadedTwice) {
  SkipFirstSteps();
  store->SetString("birthday", "junk");
  Launch();
  const GameDataController* const registry = &Registry();
  Run(0.1);
  EXPECT_EQ(TextOf("msgContent"), "实名认证信息处理错误");
  Press("agreeToggle");
  EXPECT_EQ(Submit("张三", kAdultNumber), "未知错误");
  EXPECT_EQ(Submit("张三", kAdultNumber), "");
  EXPECT_TRUE(RunUntil([this] { return CanPress("btnStart"); }));
  EXPECT_EQ(&Registry(), registry);
}

TEST_F(ComplianceTest, AgeGoesByTheMonthAndMinorsByDayAndHour) {
  Launch();
  LocalUser::SetAntiAddiction("20080715");
  LocalUser::SetHolidays("2026-01-01,2026-05-04", 2026);
  using enum PlayCheck;
  const std::map<DateTime, PlayCheck> cases{{MakeDateTime(2026, 7, 1), kAdult},
                                            {MakeDateTime(2026, 6, 30, 20), kMinorTooEarlyOrLate},
                                            {MakeDateTime(2026, 3, 5, 20), kMinorTooEarlyOrLate},
                                            {MakeDateTime(2026, 3, 6, 20), kMinorInTime},
                                            {MakeDateTime(2026, 3, 8, 19, 59), kMinorTooEarlyOrLate},
                                            {MakeDateTime(2026, 3, 8, 20, 59), kMinorInTime},
                                            {MakeDateTime(2026, 5, 4, 20), kMinorInTime},
                                            {MakeDateTime(2008, 7, 14), kBadBirthday}};
  for (const auto& [time, result] : cases) EXPECT_EQ(LocalUser::CheckAgeCanPlay(time), result) << DateTimeText(time);
}

TEST(AntiValidationTest, NumbersAndNames) {
  for (const char* number :
       {kAdultNumber, kMinorNumber, "11000019900101003X", "11000019900101003x", "110000900101000"}) {
    EXPECT_TRUE(AntiValidation::CheckIDCard(number)) << number;
  }
  // By length, check character, region, date and digits.
  for (const char* number : {"11000019900101000", "1100001990010100055", "110000199001010006", "990000900101000",
                             "110000900230000", "1x0000900101000", "一二三四五六"}) {
    EXPECT_FALSE(AntiValidation::CheckIDCard(number)) << number;
  }
  for (const char* name : {"张三", "阿依·古丽", "〇\u3400\uF900"}) EXPECT_TRUE(AntiValidation::IsCN(name)) << name;
  for (const char* name :
       {"张", "张San", "张 三", "张\xFF", "😀😀", "一二三四五六七八九十一二三四五六七八九十一二三四五六"}) {
    EXPECT_FALSE(AntiValidation::IsCN(name)) << name;
  }
}

}  // namespace
}  // namespace qianfan::Tarn
