#pragma once

#include <filesystem>
#include <memory>

#include "engine/host/store.h"

namespace qianfan {

// The store of one data folder.
class SqliteStore : public Store {
 public:
  // Throws a Refusal when the folder or its save cannot be used at all, or another copy of the game holds it. A
  // damaged file is moved aside (see `damagedFile`).
  explicit SqliteStore(const std::filesystem::path& folder);
  ~SqliteStore() override;

 private:
  std::optional<std::string> Write(const Values& values, const Keys& changed) override;

  class Database;
  std::unique_ptr<Database> database_;
};

// The store of the player's data folder, whose log goes to qianfan.log there. The log is opened first, so that it
// hears what opening the store finds.
std::unique_ptr<SqliteStore> OpenDataFolder(const std::filesystem::path& folder);

}  // namespace qianfan
