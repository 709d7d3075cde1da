#include "engine/host/settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/host/content_files.h"

namespace qianfan {
namespace {

[[noreturn]] void RefuseSettings(const std::filesystem::path& file, const std::string& fault) {
  throw std::runtime_error(file.string() + ": " + fault);
}

// With its line breaks escaped, so that the message stays one line.
std::string QuotedKey(const std::string& key) { return nlohmann::json(key).dump(); }

nlohmann::json ParseSettings(const std::filesystem::path& file) {
  const auto text = ContentFiles(file.parent_path()).Read(file.filename());
  if (!text) RefuseSettings(file, "cannot be read");
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& error) {
    const std::string what = error.what();
    RefuseSettings(file, what.substr(what.find("] ") + 2));  // without the library's error number
  }
}

std::optional<Settings::Value> SettingOf(const nlohmann::json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return value.get<std::string>();
  if (!value.is_array() || !std::all_of(value.begin(), value.end(), std::mem_fn(&nlohmann::json::is_string))) {
    return std::nullopt;
  }
  return value.get<std::vector<std::string>>();
}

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
  if (!root.is_object()) RefuseSettings(file, "must hold one JSON object");
  Settings settings;
  for (const auto& [key, json] : root.items()) {
    auto value = SettingOf(json);
    if (!value) RefuseSettings(file, QuotedKey(key) + " must be a text, a number, true, false or a list of texts");
    settings.Set(key, std::move(*value));
  }
  return settings;
}

void Settings::Override(const std::filesystem::path& file) {
  constexpr const char* kKinds[] = {"true or false", "a number", "a text", "a list of texts"};
  Settings overrides = Load(file);
  for (const auto& [key, value] : overrides.values_) {
    const auto known = values_.find(key);
    if (known == values_.end()) RefuseSettings(file, "there is no setting " + QuotedKey(key));
    const std::size_t kind = known->second.index();
    if (value.index() != kind) RefuseSettings(file, QuotedKey(key) + " must be " + kKinds[kind]);
  }
  for (auto& [key, value] : overrides.values_) Set(key, std::move(value));
}

bool Settings::Flag(std::string_view key) const { return SettingAs<bool>(values_, key); }
double Settings::Number(std::string_view key) const { return SettingAs<double>(values_, key); }
int Settings::Int(std::string_view key) const { return RoundToInt(Number(key)); }
std::string Settings::Text(std::string_view key) const { return SettingAs<std::string>(values_, key); }

std::vector<std::string> Settings::List(std::string_view key) const {
  return SettingAs<std::vector<std::string>>(values_, key);
}

}  // namespace qianfan
