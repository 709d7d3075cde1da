#pragma once

#include <array>
#include <csignal>
#include <exception>
#include <string>

#include "engine/base/instanced.h"
#include "platform/plugins/crash_report_sdk.h"

namespace qianfan {

// Stands in for a crash-report service and sends nothing: the reason and the backtrace of the latest crash go to a
// local file. The crash then takes the course that it would have taken anyway.
class FileCrashReports : public CrashReportSdk, private Instanced<FileCrashReports> {
 public:
  explicit FileCrashReports(std::string file) : Instanced(this), file_(std::move(file)) {}
  ~FileCrashReports() override;

  // In debug mode the report goes to the terminal instead.
  void SetDebugMode(bool on) override { debug_ = on; }
  void Init(const std::string& appId) override;
  void EnableExceptionHandler() override;

 private:
  static constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

  static void OnSignal(int signal);
  [[noreturn]] static void OnTerminate();
  void Report(const char* reason) const;
  void Disable();

  std::string file_;
  std::string heading_;
  bool debug_ = false;
  bool enabled_ = false;
  std::array<struct sigaction, kFatalSignals.size()> formerActions_{};
  std::terminate_handler formerTerminate_ = nullptr;
};

}  // namespace qianfan
