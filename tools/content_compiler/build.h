#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "content_compiler/diagnostics.h"
#include "content_compiler/output.h"
#include "content_compiler/strings.h"
#include "content_compiler/traditional.h"

namespace qianfan::content {

// A table cell that the Taiwanese phrases spell otherwise than its characters would.
struct PhrasedCell {
  std::string simplified;
  std::string traditional;
};

// What the content defines, for the checks of whatever refers to it.
struct Catalog {
  std::map<std::string, int, std::less<>> text_arguments;  // by key: how many arguments its placeholders need
  NameSet pictures;
  NameSet sounds;
  // By the Simplified spelling and by the character-by-character Traditional one: code must not match these.
  std::map<std::string, PhrasedCell, std::less<>> phrased_cells;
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
