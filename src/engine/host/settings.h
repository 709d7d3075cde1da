#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qianfan {

// The values of content/settings.json: one flat JSON object of texts, numbers, switches and lists of texts.
class Settings {
 public:
  using Value = std::variant<bool, double, std::string, std::vector<std::string>>;

  // Both throw a Refusal, whose line names the file and the fault.
  static Settings Load(const std::filesystem::path& file);
  // Takes the file's values key by key. An unknown key, or a value of another kind, is a fault. A text that has a
  // Traditional twin is shown as given in both scripts, unless the file sets the twin too.
  void Override(const std::filesystem::path& file);

  void Set(const std::string& key, Value value) { values_[key] = std::move(value); }

  // Asking for a key that is missing or of another kind logs an error and gives an empty value.
  bool Flag(std::string_view key) const;
  double Number(std::string_view key) const;
  int Int(std::string_view key) const;
  std::string Text(std::string_view key) const;
  // A text that the player reads: in Traditional script its twin, the key followed by "Traditional", which the content
  // build writes.
  std::string Text(std::string_view key, bool traditional) const;
  std::vector<std::string> List(std::string_view key) const;

 private:
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace qianfan
