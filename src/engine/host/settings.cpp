/*
 * Turns a JSON file into a map of typed values and answers lookups from it. Load parses the file
 * and converts its members one by one; Override loads a second file the same way, checks it
 * against the map and then merges it. Faults in a file end in a Refusal that carries the path
 * first among its details, while a faulty lookup is only logged.
 */
#include "engine/host/settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/refusal.h"
#include "engine/base/utf8.h"
#include "engine/host/content_files.h"

namespace qianfan {
namespace {

constexpr char kTraditionalTwin[] = "Traditional";

[[noreturn]] void RefuseSettings(const std::filesystem::path& file, const std::string& fault, Refusal::Reason reason,
                                 std::vector<std::string> details = {}) {
  details.insert(details.begin(), file.string());
  throw Refusal(reason, std::move(details), file.string() + ": " + fault);
}

[[noreturn]] void RefuseSetting(const std::filesystem::path& file, const std::string& key, const std::string& fault) {
  RefuseSettings(file, nlohmann::json(key).dump() + fault, Refusal::Reason::kBadSetting, {key});
}

// Where the parser stopped, as an editor counts: lines from 1, and characters rather than bytes.
std::vector<std::string> LineAndColumn(std::string_view text, std::size_t offset) {
  text = text.substr(0, std::min(offset, text.size()));
  const std::size_t lineStart = text.rfind('\n') + 1;  // 0 on the first line
  std::size_t column = 1;
  // Steps by whole characters; the minimum of 1 keeps the loop moving where no length is found.
  for (std::size_t i = lineStart; i < text.size(); i += std::max<std::size_t>(Utf8Length(text.substr(i)), 1)) {
    ++column;
  }
  const auto line = std::ranges::count(text, '\n') + 1;
  return {std::to_string(line), std::to_string(column)};
}

nlohmann::json ParseSettings(const std::filesystem::path& file) {
  const auto text = ContentFiles(file.parent_path()).Read(file.filename());
  if (!text) RefuseSettings(file, "cannot be read", Refusal::Reason::kUnreadableSettings);
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& error) {
    const std::string what = error.what();
    // Without the library's error number. Its offset is of the character that it could not take.
    RefuseSettings(file, what.substr(what.find("] ") + 2), Refusal::Reason::kSettingsMisspelt,
                   LineAndColumn(*text, error.byte - 1));
  }
}

// Numbers become double, whole ones too. Null, an object or a list with anything but texts in it
// gives nullopt, while an empty list passes as a list of texts.
std::optional<Settings::Value> SettingOf(const nlohmann::json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return value.get<std::string>();
  if (!value.is_array() || !std::all_of(value.begin(), value.end(), std::mem_fn(&nlohmann::json::is_string))) {
    return std::nullopt;
  }
  return value.get<std::vector<std::string>>();
}

// The stored kind must be exactly T, as nothing is converted. Otherwise the result is false, 0, an
// empty text or an empty list.
template <class T>
T SettingAs(const auto& values, std::string_view key) {
  const auto found = values.find(key);
  if (found != values.end() && std::holds_alternative<T>(found->second)) return std::get<T>(found->second);
  LogError("a setting is missing or of another kind: " + std::string(key));
  return T{};
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
  const nlohmann::json root = ParseSettings(file);
  if (!root.is_object()) RefuseSettings(file, "must hold one JSON object", Refusal::Reason::kSettingsNotAnObject);
  Settings settings;
  for (const auto& [key, json] : root.items()) {
    auto value = SettingOf(json);
    if (!value) RefuseSetting(file, key, " must be a text, a number, true, false or a list of texts");
    settings.Set(key, std::move(*value));
  }
  return settings;
}

void Settings::Override(const std::filesystem::path& file) {
  // Indexed by the variant's index(), so the order must stay that of the alternatives in Value.
  constexpr const char* kKinds[] = {"true or false", "a number", "a text", "a list of texts"};
  Settings overrides = Load(file);
  // The whole file is checked before the first value is set, so a refused file leaves the settings
  // as they were.
  for (const auto& [key, value] : overrides.values_) {
    const auto known = values_.find(key);
    if (known == values_.end()) RefuseSetting(file, key, " is not a setting");
    const std::size_t kind = known->second.index();
    if (value.index() != kind) RefuseSetting(file, key, std::string(" must be ") + kKinds[kind]);
  }
  for (auto& [key, value] : overrides.values_) {
    // For "title" the twin is "titleTraditional". It is set only if it is already known and the
    // file doesn't give it, and before the value is moved from.
    const std::string twin = key + kTraditionalTwin;
    if (values_.contains(twin) && !overrides.values_.contains(twin)) Set(twin, value);
    Set(key, std::move(value));
  }
}

bool Settings::Flag(std::string_view key) const { return SettingAs<bool>(values_, key); }
double Settings::Number(std::string_view key) const { return SettingAs<double>(values_, key); }
int Settings::Int(std::string_view key) const { return RoundToInt(Number(key)); }
std::string Settings::Text(std::string_view key) const { return SettingAs<std::string>(values_, key); }

// The twin is looked up with no fallback to the plain key, so a text without one is logged and
// comes back empty.
std::string Settings::Text(std::string_view key, bool traditional) const {
  return traditional ? Text(std::string(key) + kTraditionalTwin) : Text(key);
}

std::vector<std::string> Settings::List(std::string_view key) const {
  return SettingAs<std::vector<std::string>>(values_, key);
}

}  // namespace qianfan
