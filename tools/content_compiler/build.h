#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "content_compiler/diagnostics.h"
#include "content_compiler/output.h"
#include "content_compiler/strings.h"
#include "content_compiler/traditional.h"

namespace qianfan::content {

// What the content defines, for the checks of whatever refers to it.
struct Catalog {
  std::map<std::string, int, std::less<>> text_arguments;  // by key: how many arguments its placeholders need
  NameSet pictures;
  NameSet sounds;
};

// What the stages of one run share.
struct Build {
  Build(const std::filesystem::path& content_folder, const std::filesystem::path& output_folder)
      : content(content_folder), output(output_folder), traditional(content / "traditional.csv", diagnostics) {}

  std::filesystem::path content;
  Diagnostics diagnostics;
  Output output;
  Traditional traditional;
  Catalog catalog;
};

}  // namespace qianfan::content
