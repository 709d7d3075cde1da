#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qianfan {

// An error is a fault of the program or its content: tests and `autoplay` fail on one.
// A warning is trouble that the game expects to meet, such as a server that does not answer.
// All three may be called from any thread.
void LogInfo(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

// From now on every line also goes to a size-capped file. Without it only errors are printed, to stderr.
void LogToFile(const std::filesystem::path& file);

// Collects what is logged while it lives, and keeps it off stderr. The newest recorder gets the lines.
class LogRecorder {
 public:
  LogRecorder();
  ~LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  // Each returns the lines since it was last called. TakeLines has those of every level.
  std::vector<std::string> TakeErrors();
  std::vector<std::string> TakeLines();

 private:
  friend struct LogState;
  LogRecorder* outer_;
  std::vector<std::string> errors_;
  std::vector<std::string> lines_;
};

}  // namespace qianfan
