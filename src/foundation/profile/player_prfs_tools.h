#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/instanced.h"
#include "engine/base/record_json.h"
#include "engine/base/signal.h"
#include "foundation/profile/local_self_json_data.h"

namespace qianfan {

// Holds the profile, and moves it to and from the store.
class PlayerPrfsTools : public Instanced<PlayerPrfsTools> {
 public:
  static constexpr std::string_view kKey = "LocalSelfData";

  PlayerPrfsTools() : Instanced(this) {}
  static PlayerPrfsTools& Instance() { return *instance; }

  // Makes `t_PlayData` the profile and writes it to disk at once.
  void SaveUserData(const LocalSelfJsonData& t_PlayData);
  // Replaces the profile by the one last saved, even if that save did not reach the disk. An unreadable one is kept
  // aside and changes nothing.
  void GetUserData();
  // GetUserData, after storing a default profile if there is none.
  void CreateLocalSelfDefaultData();

  LocalSelfJsonData PlayData;
  // Raised with the side key whenever an unreadable text is kept for the first time.
  Signal<const std::string&> unreadableKept;
};

inline LocalSelfJsonData& Profile() { return PlayerPrfsTools::Instance().PlayData; }
inline void SaveProfile() { PlayerPrfsTools::Instance().SaveUserData(Profile()); }

// Keeps a text that is about to be overwritten under "<key>.unreadable.<n>", from which it may yet be rescued.
void KeepUnreadable(std::string_view key, std::string_view text);

// Reads a field of the profile that holds JSON of its own. Gives nothing for "" and for an unreadable text, which is
// kept.
template <class Root>
std::optional<Root> ReadInnerJson(std::string_view fieldName, const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::optional<Root> root = FromJson<Root>(text);
  if (!root) KeepUnreadable(fieldName, text);
  return root;
}

}  // namespace qianfan
