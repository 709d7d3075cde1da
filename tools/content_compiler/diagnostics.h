#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qianfan::content {

// A line of a source file. Rows count from 1, as an editor shows them.
struct Place {
  std::string file;
  int row = 1;

  std::string ToString() const { return fmt::format("{}:{}", file, row); }
};

// Collects every fault of a run, so that an author sees them all at once.
class Diagnostics {
 public:
  template <typename... Args>
  void Error(const Place& place, fmt::format_string<Args...> message, Args&&... args) {
    errors_.push_back(place.ToString() + ": " + fmt::format(message, std::forward<Args>(args)...));
  }

  const std::vector<std::string>& errors() const { return errors_; }

 private:
  std::vector<std::string> errors_;
};

}  // namespace qianfan::content
