/*
 * Owns the crash reporter behind the CrashReportSdk interface; constructing it installs no
 * handlers, which is left to Init.
 */
#pragma once

#include <memory>
#include <string>

#include "foundation/singleton.h"
#include "platform/plugins/crash_report_sdk.h"

namespace qianfan {

class CrashReporterController : public SingletonMono<CrashReporterController> {
 public:
  explicit CrashReporterController(Node* parent);

  void Init();
  // Throws, for trying the reporter out.
  static int ProvokeCrash() { return std::stoi("hahah"); }

 private:
  std::unique_ptr<CrashReportSdk> sdk_;
};

}  // namespace qianfan
