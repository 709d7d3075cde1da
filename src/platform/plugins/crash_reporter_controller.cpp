/*
 * Connects the crash reporter to a local file and starts it; the handlers come last, so that mode
 * and heading are already set.
 */
#include "platform/plugins/crash_reporter_controller.h"

#include "engine/host/host.h"
#include "platform/plugins/file_crash_reports.h"

namespace qianfan {

CrashReporterController::CrashReporterController(Node* parent)
    : SingletonMono(parent), sdk_(std::make_unique<FileCrashReports>(TheHost().dataFolder / "crash.txt")) {}

void CrashReporterController::Init() {
  sdk_->SetDebugMode(false);
  sdk_->Init(TheHost().settings.Text("crashReportAppId"));
  sdk_->EnableExceptionHandler();
}

}  // namespace qianfan
