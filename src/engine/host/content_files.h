#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace qianfan {

// The read-only files that the content compiler made.
class ContentFiles {
 public:
  explicit ContentFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // `name` is relative to the folder, such as "ChineseSimplifiedData/item_data.csv".
  std::optional<std::string> Read(const std::string& name) const;
  // Makes `name` read as `bytes`, or as missing, whatever the folder holds.
  void Replace(const std::string& name, std::optional<std::string> bytes) { replaced_[name] = std::move(bytes); }

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::optional<std::string>> replaced_;
};

// Where the game's own files lie, found from the running program: <prefix>/share/qianfan beside <prefix>/bin.
// It holds the folders "content" and "qml".
std::filesystem::path ShareFolder();

}  // namespace qianfan
