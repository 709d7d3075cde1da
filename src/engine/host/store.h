#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/signal.h"

namespace qianfan {

// The persistent key-value store. Reads and writes go to memory; `Save` makes all changes last, or none of them.
// By itself it keeps nothing beyond its own life, which is what tests want; `SqliteStore` adds the disk.
class Store {
 public:
  virtual ~Store() = default;

  bool HasKey(std::string_view key) const;
  std::string GetString(std::string_view key) const;  // "" when missing
  int GetInt(std::string_view key, int fallback = 0) const;
  void SetString(std::string_view key, std::string value);
  void SetInt(std::string_view key, int value);
  void DeleteKey(std::string_view key);

  // On failure the disk keeps its last good state, and the next save tries the same changes again.
  bool Save();

  // Raised by the first save that fails, and not again until a run of saves has worked: on a nearly full disk they
  // may fail and work by turns.
  Signal<> saveFailed;
  // Where the store's file was moved because it was damaged; empty when all was well.
  std::string damagedFile;
  // How much of what that file held is here all the same.
  enum class Read {
    kNothing,
    kAll,             // it could only be read, not written
    kWhatStillReads,  // it failed its check: every row before the first that would not read
  };
  Read damagedFileRead = Read::kNothing;

 protected:
  using Values = std::map<std::string, std::string, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;

  // Writes the changed keys at one go; one that `values` lacks was deleted. Returns the reason if that failed.
  virtual std::optional<std::string> Write(const Values& /*values*/, const Keys& /*changed*/) { return std::nullopt; }
  void Restore(Values values) { values_ = std::move(values); }

 private:
  Values values_;
  Keys changed_;
  bool failing_ = false;
  int goodSavesSinceFailure_ = 0;
};

}  // namespace qianfan
