#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qianfan::content {

struct Options {
  std::filesystem::path content;
  std::filesystem::path output;
  std::vector<std::filesystem::path> code;
};

// Checks the content and brings the output folder up to date. Returns the faults as "file:row: message"; when there are
// any, the output is left as it was. Throws when a folder, a file or a tool cannot be used at all.
std::vector<std::string> Compile(const Options& options);

}  // namespace qianfan::content
