#include "services/compliance_service.h"

#include <array>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/base/record_json.h"
#include "engine/base/text.h"
#include "services/web_server.h"

namespace qianfan {
namespace {

constexpr int kIdentityVerified = 200;
constexpr int kIdentityUnreadable = 400;

// Only those whose date is the same in every year.
constexpr std::array kFixedHolidays{"01-01", "05-01", "05-02", "05-03", "10-01", "10-02",
                                    "10-03", "10-04", "10-05", "10-06", "10-07"};

struct IdentityQuery {
  std::string idCardNo;
  std::string name;
  std::string encryptkey;
  JSON_FIELDS(idCardNo, name, encryptkey)
};

struct HolidaysQuery {
  int years = 0;
  JSON_FIELDS(years)
};

std::optional<std::string> DecryptField(const std::string& base64, const std::string& oneTimeKey) {
  return crypto::AesDecrypt(crypto::FromBase64(base64).value_or(""), crypto::Sha256(oneTimeKey));
}

}  // namespace

void ComplianceService::ServeOn(WebServer& server) {
  server.Post("/queryPublicKey", [this](const WebRequest&) { return AnswerPublicKey(); });
  server.Post("/queryIdentityAuth", [this](const WebRequest& request) { return AnswerIdentity(request.body); });
  server.Get("/querySvrTime", [this](const WebRequest&) { return nlohmann::json{{"time", Now()}}.dump(); });
  server.Post("/queryHolidays", [this](const WebRequest& request) { return AnswerHolidays(request.body); });
}

std::int64_t ComplianceService::Now() const { return fixedTime != 0 ? fixedTime.load() : std::time(nullptr); }

std::string ComplianceService::AnswerPublicKey() {
  if (!key_) key_ = crypto::RsaKey::Generate();
  return nlohmann::json{{"pub-key", key_ ? key_->PublicPem() : ""}}.dump();
}

std::string ComplianceService::AnswerIdentity(const std::string& body) const {
  const std::optional<std::string> birthday = ReadBirthday(body);
  const int code = forcedCode != 0 ? forcedCode.load() : birthday ? kIdentityVerified : kIdentityUnreadable;
  nlohmann::json reply{{"code", code}};
  if (code == kIdentityVerified) reply["data"] = {{"birthday", birthday.value_or("")}, {"time", Now()}};
  return reply.dump();
}

std::optional<std::string> ComplianceService::ReadBirthday(const std::string& body) const {
  const std::optional<IdentityQuery> query = FromJson<IdentityQuery>(body);
  if (!query || !key_) return std::nullopt;
  const std::optional<std::string> oneTimeKey = key_->Decrypt(crypto::FromBase64(query->encryptkey).value_or(""));
  if (!oneTimeKey || !DecryptField(query->name, *oneTimeKey)) return std::nullopt;

  const std::string number = DecryptField(query->idCardNo, *oneTimeKey).value_or("");
  if (number.find_first_not_of("0123456789xX") != std::string::npos) return std::nullopt;
  if (number.size() == 18) return number.substr(6, 8);
  if (number.size() == 15) return "19" + number.substr(6, 6);
  return std::nullopt;
}

std::string ComplianceService::AnswerHolidays(const std::string& body) const {
  const int year = FromJson<HolidaysQuery>(body).value_or(HolidaysQuery{}).years;
  std::vector<std::string> dates;
  for (const char* day : kFixedHolidays) dates.push_back(std::to_string(year) + "-" + day);
  return nlohmann::json{{"holidays", Join(dates, ",")}, {"time", Now()}}.dump();
}

}  // namespace qianfan
