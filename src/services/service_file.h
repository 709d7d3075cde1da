#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace qianfan {

// What a stand-in keeps from one run to the next.
class ServiceFile {
 public:
  explicit ServiceFile(std::filesystem::path path) : path_(std::move(path)) {}

  // "" when there is none yet.
  std::string Read() const;
  // Replaces the file whole or not at all.
  void Write(const std::string& text) const;

 private:
  std::filesystem::path path_;
};

}  // namespace qianfan
