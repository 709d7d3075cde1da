#include "foundation/profile/player_prfs_tools.h"

#include <type_traits>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/host/host.h"

namespace qianfan {
namespace {

// A failure is the store's to report, and to make good at the next save.
void StoreProfile(const LocalSelfJsonData& profile) {
  Prefs().SetString(PlayerPrfsTools::kKey, ToJson(profile));
  Prefs().Save();
}

std::string SideKeyFor(std::string_view key, std::string_view text) {
  for (int number = 1;; ++number) {
    std::string sideKey = Format("{0}.unreadable.{1}", key, number);
    if (!Prefs().HasKey(sideKey) || Prefs().GetString(sideKey) == text) return sideKey;
  }
}

// Each whole number of the profile counts points, lives or times, so one below zero can only come from damage. Its
// sums of money may well be negative.
bool CountsHold(const LocalSelfJsonData& profile) {
  bool hold = true;
  profile.VisitJsonFields([&hold](const auto&... fields) {
    const auto holds = [](const auto& field) {
      if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, int>) return field >= 0;
      return true;
    };
    hold = (holds(fields) && ...);
  });
  return hold;
}

}  // namespace

void PlayerPrfsTools::SaveUserData(const LocalSelfJsonData& t_PlayData) {
  if (&t_PlayData != &PlayData) PlayData = t_PlayData;
  StoreProfile(PlayData);
}

void PlayerPrfsTools::GetUserData() {
  const std::string text = Prefs().GetString(kKey);
  std::optional<LocalSelfJsonData> stored = ReadInnerJson<LocalSelfJsonData>(kKey, text);
  if (!stored) return;
  if (!CountsHold(*stored)) return KeepUnreadable(kKey, text);
  PlayData = std::move(*stored);
}

void PlayerPrfsTools::CreateLocalSelfDefaultData() {
  if (!Prefs().HasKey(kKey)) StoreProfile({});
  GetUserData();
}

void KeepUnreadable(std::string_view key, std::string_view text) {
  const std::string sideKey = SideKeyFor(key, text);
  LogWarning(Format("{0} cannot be read; its text is kept as {1}", key, sideKey));
  if (Prefs().HasKey(sideKey)) return;  // and the player has been told
  Prefs().SetString(sideKey, std::string(text));
  Prefs().Save();
  if (PlayerPrfsTools::instance) PlayerPrfsTools::instance->unreadableKept.Raise(sideKey);
}

}  // namespace qianfan
