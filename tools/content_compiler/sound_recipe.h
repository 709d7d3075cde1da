#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content_compiler/diagnostics.h"

namespace qianfan::content {

struct SoundNote {
  Place place;
  std::string effects;  // the SoX effect chain that makes the note, its pitch filled in
  double start_seconds = 0;
  double gain = 1;
};

struct SoundRecipe {
  std::string name;
  Place place;
  double peak_db = -12;
  double loop_seconds = 0;  // 0 for a sound that plays once
  std::vector<SoundNote> notes{};
};

// Reads every recipe file below `folder`; docs/content.md describes the format.
std::vector<SoundRecipe> ReadSoundRecipes(const std::filesystem::path& folder, Diagnostics& diagnostics);

}  // namespace qianfan::content
