/*
 * Decides at each start how the player gets in, and collects an identity when none is stored. A
 * verified player enters at once while the service's time is fetched for the play check; anyone
 * else gets the panel while the public key is fetched. A submitted identity then passes through
 * CheckAntiAddiction, CheckAntiCallback and AcceptBirthday to the same CheckCanPlayGame. Replies
 * come back through member callbacks, which share the panel pointer, the key and its flag. hostUrl
 * must be set before Init, which sends a request straight away.
 */
#include "platform/compliance/anti_manager.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"
#include "platform/compliance/anti_panel.h"
#include "platform/compliance/local_user.h"
#include "platform/compliance/msg_const.h"
#include "platform/compliance/tarn_manager.h"
#include "platform/compliance/time_tool.h"

namespace qianfan::Tarn {
namespace {

using Json = nlohmann::json;

constexpr const char* getPubRsaUrl = "{0}/queryPublicKey";
constexpr const char* antiUrl = "{0}/queryIdentityAuth";
constexpr const char* netTimeUrl = "{0}/querySvrTime";
constexpr const char* holidaysUrl = "{0}/queryHolidays";

constexpr int kOneTimeKeyLength = 32;
constexpr int kVerified = 200;

// A reply that failed or cannot be read has no members.
Json ReadReply(const NetWorkHttp::CallBackArgs& reply) {
  // With exceptions turned off, bad JSON gives a discarded value, which is no object and so takes
  // the failure path below.
  Json json = Json::parse(reply.Json, nullptr, false);
  if (!reply.HasError && json.is_object()) return json;
  LogWarning("compliance service: " + (reply.HasError ? reply.ErrorMsg : "unreadable reply"));
  return Json::object();
}

// The service sends numbers now as such and now as texts. "" for a member that is missing or of another kind.
std::string MemberText(const Json& object, const char* name) {
  const auto member = object.find(name);
  if (member == object.end()) return "";
  // The number 200 and the text "200" both come out as the same text, so callers parse one form.
  return member->is_string() ? member->get<std::string>() : member->is_number() ? member->dump() : "";
}

std::optional<DateTime> TimeIn(const Json& object) {
  const std::optional<std::int64_t> stamp = ParseLong(MemberText(object, "time"));
  return stamp ? std::optional(TimeTool::StampToDatetime(*stamp)) : std::nullopt;
}

int YearOf(DateTime time) { return int{TimeTool::DayOf(time).year()}; }

const char* RefusalFor(int code) {
  switch (code) {
    case 400:
    case 502:
      return MsgConst::ANTI_DATA_FORMATERROT;
    case 500:
      return MsgConst::ANTI_SERVER_ERROR;
    case 501:
      return MsgConst::ANTI_DATA_NOTMATCH;
    default:
      return MsgConst::ANTI_UNKNOWN_ERROR;
  }
}

}  // namespace

// A verified player does not wait for the service.
void AntiManager::Init(TarnManager& tarnManager) {
  manager = &tarnManager;
  if (LocalUser::HasAntiAddiction()) {
    manager->EnterGame();
    // The reply leads to CheckCanPlayGame, which calls EnterGame a second time.
    GetNetTime();
  } else {
    GetPubRsaKey();
    ShowAntiPanel();
  }
}

void AntiManager::Ask(const char* urlFormat, void (AntiManager::*callBack)(const Reply&), const std::string& json) {
  NetWorkHttp::Instance().SendData(Format(urlFormat, hostUrl), std::bind_front(callBack, this), !json.empty(), json);
}

void AntiManager::GetPubRsaKey() {
  Ask(getPubRsaUrl, &AntiManager::GetPubRsaKeyCallBack, Json{{"uid", LocalUser::GetGuestId()}}.dump());
}

void AntiManager::GetPubRsaKeyCallBack(const Reply& reply) {
  const std::string pem = MemberText(ReadReply(reply), "pub-key");
  // A JSON null already came out empty; this also turns away the text "null".
  if (pem.empty() || pem == "null") return;
  rsa_.pubkeyPemString = pem;
  hasGetPubkey = true;
}

void AntiManager::CheckAntiAddiction(const std::string& name, const std::string& idCard) {
  const std::optional<AntiData> data = hasGetPubkey ? PackagData(name, idCard) : std::nullopt;
  if (!data) {
    // Also reached when encryption failed with the key at hand, so that key is given up and a new
    // one fetched.
    hasGetPubkey = false;
    GetPubRsaKey();  // for the next try
    return ShowAntiMsg(MsgConst::ANTI_UNKNOWN_ERROR);
  }
  antiPanel->SetWaiting(true);
  Ask(antiUrl, &AntiManager::CheckAntiCallback, ToJson(*data));
}

std::optional<AntiData> AntiManager::PackagData(const std::string& name, const std::string& idCard) const {
  try {
    // A fresh key is drawn for each submission. It encrypts both texts and travels only under the
    // service's RSA key, while uid goes unencrypted.
    const std::string key = RandomKey::GetRandomString(kOneTimeKeyLength, true, true, true, true, "");
    return AntiData{.idCardNo = AES::AESEncrypt(idCard, key),
                    .name = AES::AESEncrypt(name, key),
                    .encryptkey = rsa_.Encrypt(key),
                    .uid = LocalUser::GetGuestId()};
  } catch (const std::runtime_error& error) {
    LogWarning(error.what());
    return std::nullopt;
  }
}

void AntiManager::CheckAntiCallback(const Reply& reply) {
  antiPanel->SetWaiting(false);
  Json json = ReadReply(reply);
  // A missing or unreadable code becomes 0, which RefusalFor answers with the unknown error.
  const int code = ParseInt(MemberText(json, "code")).value_or(0);
  if (code != kVerified) return ShowAntiMsg(RefusalFor(code));
  // Indexing a missing "data" adds a null member, in which MemberText finds nothing, so
  // AcceptBirthday refuses.
  AcceptBirthday(MemberText(json["data"], "birthday"), TimeIn(json["data"]));
}

void AntiManager::AcceptBirthday(const std::string& birthday, std::optional<DateTime> now) {
  const std::optional<DateTime> born = TimeTool::ParseCompactDate(birthday);
  if (!born || !now) return ShowAntiMsg(MsgConst::ANTI_UNKNOWN_ERROR);
  if (*now <= *born) return ShowAntiMsg(MsgConst::ANTI_DATA_ERROR);
  // Stored first, because the play check reads the birthday back from LocalUser.
  LocalUser::SetAntiAddiction(birthday);
  CheckCanPlayGame(*now);
}

void AntiManager::GetNetTime() { Ask(netTimeUrl, &AntiManager::GetNetTimeCallBack); }

void AntiManager::GetNetTimeCallBack(const Reply& reply) {
  const std::optional<DateTime> time = TimeIn(ReadReply(reply));
  if (time) {
    CheckHolidaysData(*time);
  } else {
    LogWarning("获取网络时间超时，使用本地时间");
  }
  // Without the service's time the host's clock decides, and no holidays are asked for.
  CheckCanPlayGame(time.value_or(TheHost().clock.Now()));
}

// The play check does not wait for them, so they count from the next start on.
void AntiManager::CheckHolidaysData(DateTime time) {
  if (LocalUser::GetHolidays(YearOf(time)).empty()) GetHolidays(YearOf(time));
}

void AntiManager::GetHolidays(int year) {
  Ask(holidaysUrl, &AntiManager::GetHolidaysCallBack, Json{{"years", year}}.dump());
}

void AntiManager::GetHolidaysCallBack(const Reply& reply) {
  const Json json = ReadReply(reply);
  const std::string holidays = MemberText(json, "holidays");
  const std::optional<DateTime> time = TimeIn(json);
  // The year comes from the reply's own time, not from the year asked for. An incomplete reply
  // leaves what was stored.
  if (time && !holidays.empty()) LocalUser::SetHolidays(holidays, YearOf(*time));
}

void AntiManager::CheckCanPlayGame(DateTime time) {
  const PlayCheck result = LocalUser::CheckAgeCanPlay(time);
  if (result == PlayCheck::kBadBirthday) {
    // Clearing the flag makes the next start ask for the identity again. The panel must exist
    // before the message, which is shown through it.
    LocalUser::ReSetAntiAddiction();
    ShowAntiPanel();
    return ShowAntiMsg(MsgConst::ANTI_DATA_ERROR);
  }
  manager->EnterGame();
  // Nulling the pointer lets a later ShowAntiPanel build a new panel instead of using the
  // destroyed one.
  if (antiPanel) std::exchange(antiPanel, nullptr)->Destroy();
  if (result == PlayCheck::kMinorTooEarlyOrLate) manager->ShowMinorMsg();
}

void AntiManager::ShowAntiPanel() {
  if (!antiPanel) antiPanel = &manager->Create<AntiPanel>();
  antiPanel->Show();
}

void AntiManager::ShowAntiMsg(const char* key) const { antiPanel->antiMsg.ShowMsg(Tr(key)); }

}  // namespace qianfan::Tarn
