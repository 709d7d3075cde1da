/*
 * Answers reads from memory and notes the key of each change, so that Save can hand Write all
 * values along with the changed keys. The notes are cleared only when Write succeeds; after a
 * failure the next Save tries them again.
 */
#include "engine/host/store.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace qianfan {
namespace {

// So many saves in a row must work before saving counts as working again.
constexpr int kGoodSavesThatEndAFailure = 10;

}  // namespace

bool Store::HasKey(std::string_view key) const { return values_.contains(key); }

std::string Store::GetString(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? "" : found->second;
}

int Store::GetInt(std::string_view key, int fallback) const { return ParseInt(GetString(key)).value_or(fallback); }

void Store::SetString(std::string_view key, std::string value) {
  const auto [entry, added] = values_.try_emplace(std::string(key));
  // An equal value leaves nothing to save, but a new key counts as changed even when its value is
  // empty.
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  changed_.emplace(key);
}

void Store::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void Store::DeleteKey(std::string_view key) {
  // The key is noted though its value is gone: that absence tells Write to delete it.
  if (values_.erase(std::string(key)) > 0) changed_.emplace(key);
}

bool Store::Save() {
  if (changed_.empty()) return true;
  const std::optional<std::string> failure = Write(values_, changed_);
  if (!failure) {
    changed_.clear();
    if (failing_ && ++goodSavesSinceFailure_ == kGoodSavesThatEndAFailure) {
      failing_ = false;
      LogInfo("saving works again");
    }
    return true;
  }
  // One failure starts the count again, and saveFailed isn't raised anew until saving has
  // recovered.
  goodSavesSinceFailure_ = 0;
  if (!std::exchange(failing_, true)) {
    LogWarning("saving failed: " + *failure);
    saveFailed.Raise();
  }
  return false;
}

}  // namespace qianfan
