#pragma once

#include <string>

namespace qianfan {

// What the game needs of a crash-report service.
class CrashReportSdk {
 public:
  virtual ~CrashReportSdk() = default;

  virtual void SetDebugMode(bool on) = 0;
  virtual void Init(const std::string& appId) = 0;
  virtual void EnableExceptionHandler() = 0;
};

}  // namespace qianfan
