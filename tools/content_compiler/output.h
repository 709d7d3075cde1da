#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace qianfan::content {

// The output folder. Files are gathered in memory and reach the disk only in Commit, so a run that fails its checks
// changes nothing. A manifest in the folder remembers what the last run made; nothing else is ever removed.
class Output {
 public:
  explicit Output(std::filesystem::path folder);

  // `recipe` identifies what a file that is slow to make was made from; see KeepIfCurrent.
  void Add(const std::string& path, std::string bytes, const std::string& recipe = "");

  // Keeps the file of the last run if it is still there and was made from the same recipe.
  bool KeepIfCurrent(const std::string& path, const std::string& recipe);

  // Writes the files that differ and removes those of the last run that this run did not make.
  void Commit();

 private:
  using Manifest = std::map<std::string, std::string>;  // path to recipe

  void RemoveWithEmptyFolders(const std::filesystem::path& path);

  std::filesystem::path folder_;
  Manifest previous_;
  Manifest current_;
  std::map<std::string, std::string> files_;
};

}  // namespace qianfan::content
