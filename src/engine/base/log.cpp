/*
 * Sends each log line to an optional file and to the newest recorder, or prints errors to stderr
 * when nobody records. All of it goes through one LogState, whose mutex guards the file logger,
 * the chain of recorders and the lists inside them. Recorders link themselves in when built and
 * out when destroyed.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

namespace qianfan {

struct LogState {
  // Never destroyed: a thread may still log while the program ends.
  static LogState& Get() {
    static auto* const state = new LogState;
    return *state;
  }

  void Write(spdlog::level::level_enum level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    const bool error = level == spdlog::level::err;
    // The line is passed as an argument, so braces in it are not read as a format.
    if (file) file->log(level, "{}", line);
    if (recorder) {
      recorder->lines_.emplace_back(line);
      if (error) recorder->errors_.emplace_back(line);
    } else if (error) {
      // A string_view need not end in a null character, which %s requires, hence the copy.
      std::fprintf(stderr, "error: %s\n", std::string(line).c_str());
    }
  }

  // Recorders need not end in the order in which they began.
  void Unlink(const LogRecorder& ended) {
    // Walks the links themselves, so the head and an inner recorder are removed alike. The ended
    // recorder must be in the chain, or the walk would run past its end.
    LogRecorder** link = &recorder;
    while (*link != &ended) link = &(*link)->outer_;
    *link = ended.outer_;
  }

  std::mutex mutex;
  std::unique_ptr<spdlog::logger> file;
  LogRecorder* recorder = nullptr;
};

void LogInfo(std::string_view line) { LogState::Get().Write(spdlog::level::info, line); }
void LogWarning(std::string_view line) { LogState::Get().Write(spdlog::level::warn, line); }
void LogError(std::string_view line) { LogState::Get().Write(spdlog::level::err, line); }

// A log that cannot be opened or written, as on a full disk, must not keep anyone from playing.
void LogToFile(const std::filesystem::path& file) {
  constexpr std::size_t kMaxBytes = 1 << 20, kOlderFiles = 1;
  try {
    // The sink does no locking of its own; it relies on Write holding the mutex.
    auto logger = std::make_unique<spdlog::logger>(
        "qianfan", std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kMaxBytes, kOlderFiles));
    logger->set_pattern("%Y-%m-%d %T.%e %l: %v");
    logger->flush_on(spdlog::level::info);
    // An empty handler replaces the default one, which would report failed writes on stderr.
    logger->set_error_handler([](const std::string&) {});
    // Taken only once the logger is ready. If opening throws, the earlier file stays in use and
    // LogWarning can take this non-recursive mutex.
    const std::scoped_lock lock(LogState::Get().mutex);
    LogState::Get().file = std::move(logger);
  } catch (const spdlog::spdlog_ex& error) {
    LogWarning(error.what());
  }
}

LogRecorder::LogRecorder() {
  const std::scoped_lock lock(LogState::Get().mutex);
  outer_ = std::exchange(LogState::Get().recorder, this);
}

LogRecorder::~LogRecorder() {
  const std::scoped_lock lock(LogState::Get().mutex);
  LogState::Get().Unlink(*this);
}

std::vector<std::string> LogRecorder::TakeErrors() {
  const std::scoped_lock lock(LogState::Get().mutex);
  // The two lists are emptied separately, so an error taken here still turns up in TakeLines.
  return std::exchange(errors_, {});
}

std::vector<std::string> LogRecorder::TakeLines() {
  const std::scoped_lock lock(LogState::Get().mutex);
  return std::exchange(lines_, {});
}

}  // namespace qianfan
