/*
 * Turns the command line into Options, runs Compile and prints the faults to stderr. The exit
 * status is 2 for unusable arguments, 1 for faulty content or an exception, and 0 for success.
 */
#include <fmt/core.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>

#include "content_compiler/compiler.h"

namespace {

std::optional<qianfan::content::Options> ParseArguments(int argc, char** argv) {
  qianfan::content::Options options;
  std::vector<std::string_view> folders;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // A final "--code" with no folder after it fails this test and is refused below as an unknown
    // option.
    if (argument == "--code" && i + 1 < argc) {
      options.code.emplace_back(argv[++i]);
    } else if (argument.empty() || argument.starts_with('-')) {
      return std::nullopt;
    } else {
      folders.push_back(argument);
    }
  }
  // The two folders count by position, content first, wherever the "--code" pairs stand.
  if (folders.size() != 2) return std::nullopt;
  options.content = folders[0];
  options.output = folders[1];
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = ParseArguments(argc, argv);
  if (!options) {
    fmt::print(stderr, "usage: content_compiler CONTENT_DIR OUT_DIR [--code DIR]...\n");
    return 2;
  }
  try {
    const std::vector<std::string> errors = qianfan::content::Compile(*options);
    for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
    return errors.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "content_compiler: {}\n", error.what());
    return 1;
  }
}
