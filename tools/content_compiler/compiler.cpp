#include "content_compiler/compiler.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "content_compiler/build.h"
#include "content_compiler/code_check.h"
#include "content_compiler/packed.h"
#include "content_compiler/pictures.h"
#include "content_compiler/sound_recipe.h"
#include "content_compiler/sound_renderer.h"
#include "content_compiler/source.h"
#include "content_compiler/tables.h"
#include "content_compiler/texts.h"

namespace qianfan::content {

namespace {

constexpr size_t kPackedKeyLength = 22;

// The texts that the stand-ins serve, and the names that the legal pages give, get a Traditional twin, whose key ends
// in "Traditional".
bool IsShownInEitherScript(const std::string& key) {
  return key.starts_with("standIn") || key == "gameName" || key == "companyName";
}

std::string WithTraditionalTwins(const nlohmann::ordered_json& settings, const Build& build) {
  nlohmann::ordered_json twinned;
  for (const auto& [key, value] : settings.items()) {
    twinned[key] = value;
    if (IsShownInEitherScript(key) && value.is_string()) {
      twinned[key + "Traditional"] = build.traditional.Convert(value.get<std::string>());
    }
  }
  return twinned.dump(2, ' ', false) + "\n";
}

// Copies the settings and returns the key of the packed tables. After an error that is a stand-in, so that the packed
// tables are still checked.
std::string CompileSettings(Build& build) {
  const std::filesystem::path file = build.content / "settings.json";
  const std::string text = ReadSource(file, build.diagnostics);
  build.output.Add("settings.json", text);
  try {
    const auto settings = nlohmann::ordered_json::parse(text);
    if (settings.is_object()) build.output.Add("settings.json", WithTraditionalTwins(settings, build));
    const auto setting = settings.find("packedTableKey");
    std::string key = setting != settings.end() && setting->is_string() ? setting->get<std::string>() : "";
    if (key.size() == kPackedKeyLength && IsAscii(key)) return key;
    build.diagnostics.Error({file}, "packedTableKey must be a string of {} ASCII characters", kPackedKeyLength);
  } catch (const nlohmann::json::parse_error& error) {
    build.diagnostics.Error({file, RowAt(text, error.byte - 1)}, "the settings are missing or are not JSON");
  }
  return std::string(kPackedKeyLength, ' ');
}

void RequireFolder(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder)) throw std::runtime_error(folder.string() + " is not a folder");
}

}  // namespace

std::vector<std::string> Compile(const Options& options) {
  RequireFolder(options.content);
  for (const auto& folder : options.code) RequireFolder(folder);

  Build build(options.content, options.output);
  CompilePictures(build);
  CompileTexts(build);
  CompileTables(build);
  CompilePackedTables(build, CompileSettings(build));
  const std::vector<SoundRecipe> recipes = ReadSoundRecipes(build.content / "sounds", build.diagnostics);
  for (const SoundRecipe& recipe : recipes) build.catalog.sounds.insert(recipe.name);
  for (const auto& folder : options.code) CheckCode(folder, build.catalog, build.diagnostics);

  const std::vector<std::string>& errors = build.diagnostics.errors();
  if (errors.empty()) RenderSounds(recipes, build);  // The one slow stage: not worth it for a run that has failed.
  if (errors.empty()) build.output.Commit();
  return errors;
}

}  // namespace qianfan::content
