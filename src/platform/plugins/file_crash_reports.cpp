/*
 * Catches fatal signals and uncaught exceptions, writes a report and lets the crash go on.
 * EnableExceptionHandler saves the former handlers and installs its own; both handlers first call
 * Disable to put the former ones back, then Report, and then raise the crash again.
 */
#include "platform/plugins/file_crash_reports.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string_view>
#include <utility>

namespace qianfan {

FileCrashReports::~FileCrashReports() { Disable(); }

// Built ahead of time, so that Report need not put strings together during a crash.
void FileCrashReports::Init(const std::string& appId) { heading_ = "qianfan " QIANFAN_VERSION " (" + appId + "): "; }

void FileCrashReports::EnableExceptionHandler() {
  // A second run would save our own handlers as the former ones, and Disable could then never
  // remove them.
  if (std::exchange(enabled_, true)) return;
  void* frame = nullptr;
  backtrace(&frame, 1);  // its first call loads a library, which a signal handler must not

  struct sigaction action {};
  action.sa_handler = OnSignal;
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) sigaction(kFatalSignals[i], &action, &formerActions_[i]);
  formerTerminate_ = std::set_terminate(OnTerminate);
}

void FileCrashReports::Disable() {
  if (!std::exchange(enabled_, false)) return;
  for (std::size_t i = 0; i < kFatalSignals.size(); ++i) sigaction(kFatalSignals[i], &formerActions_[i], nullptr);
  std::set_terminate(formerTerminate_);
}

void FileCrashReports::OnSignal(int signal) {
  // Comes first, so that a fault inside Report goes to the former handler instead of back here.
  instance->Disable();
  instance->Report(sigdescr_np(signal));
  // The signal is blocked while its handler runs, so this one is delivered on return, to the
  // restored action.
  raise(signal);
}

void FileCrashReports::OnTerminate() {
  instance->Disable();
  try {
    // Rethrowing is the way to reach the message of an exception whose type is unknown here.
    if (const std::exception_ptr thrown = std::current_exception()) std::rethrow_exception(thrown);
    instance->Report("terminated");
  } catch (const std::exception& error) {
    instance->Report(error.what());
  } catch (...) {
    instance->Report("unknown exception");
  }
  // Calls the restored handler. If that aborts, our SIGABRT handler is already gone and cannot
  // overwrite the report.
  std::terminate();
}

// Runs in a signal handler, so it allocates nothing.
void FileCrashReports::Report(const char* reason) const {
  // dup() lets the close() below apply to a copy, leaving the terminal's descriptor open.
  const int out = debug_ ? dup(STDERR_FILENO) : open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (out < 0) return;
  for (const std::string_view text : {heading_.c_str(), reason, "\n"}) {
    if (write(out, text.data(), text.size()) < 0) break;
  }
  std::array<void*, 64> frames{};
  // Writes straight to the descriptor, unlike backtrace_symbols(), which allocates its result.
  backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), out);
  close(out);
}

}  // namespace qianfan
