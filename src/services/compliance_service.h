#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/crypto/crypto.h"

namespace qianfan {

class WebServer;

// The stand-in identity check. It believes every request that it can decrypt and takes the birthday from the number.
// It stores and logs nothing.
class ComplianceService {
 public:
  // A number that belongs to nobody, so that nobody need type a real one. The texts give a name to go with it.
  static constexpr const char* kSampleNumber = "110000199001010005";

  void ServeOn(WebServer& server);

  // For tests; 0 turns each off. The time is in Unix seconds.
  std::atomic<std::int64_t> fixedTime = 0;
  std::atomic<int> forcedCode = 0;

 private:
  std::int64_t Now() const;
  std::string AnswerPublicKey();
  std::string AnswerIdentity(const std::string& body) const;
  std::optional<std::string> ReadBirthday(const std::string& body) const;
  std::string AnswerHolidays(const std::string& body) const;

  // Made when it is first asked for: that takes a moment, and only a first start needs it.
  std::optional<crypto::RsaKey> key_;
};

}  // namespace qianfan
