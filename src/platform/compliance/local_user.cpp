/*
 * Keeps consent, the identity flag, the birthday and the holiday lists in the preferences, and
 * judges from them whether the player may play at a given time. AntiManager stores the birthday
 * and holidays; CheckAgeCanPlay reads the birthday back, so it must be stored before that runs.
 */
#include "platform/compliance/local_user.h"

#include "core/registry/game_data_controller.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/host/host.h"
#include "platform/compliance/time_tool.h"

namespace qianfan::Tarn {
namespace {

constexpr int kAdultAge = 18;
constexpr int kMinorsHour = 20;

void StoreFlag(const char* key, bool value) {
  Prefs().SetInt(key, value);
  Prefs().Save();
}

std::string HolidaysKey(int year) { return Format("holidays{0}", year); }

// A birthday counts from the first day of its month.
int AgeOn(std::chrono::year_month_day today, std::chrono::year_month_day born) {
  // Born 2006-03-20, a player is 17 in February 2024 and 18 from 2024-03-01.
  return int{today.year()} - int{born.year()} - (today.month() < born.month() ? 1 : 0);
}

bool IsDayOff(std::chrono::year_month_day day) {
  const std::chrono::weekday weekday{std::chrono::local_days(day)};
  // ISO days run from Monday 1 to Sunday 7, so this takes Friday, Saturday and Sunday. Other days
  // must appear in the year's stored list, in a form like "2024-05-01".
  if (weekday.iso_encoding() >= std::chrono::Friday.iso_encoding()) return true;
  const int year = int{day.year()};
  return Contains(LocalUser::GetHolidays(year),
                  Format("{0:D4}-{1:D2}-{2:D2}", year, unsigned{day.month()}, unsigned{day.day()}));
}

}  // namespace

std::string LocalUser::GetGuestId() { return GameDataController::GetGuestId(); }

bool LocalUser::CheckAgreePrivacy() { return Prefs().GetInt("agreePrivacy") == 1; }

void LocalUser::SetAgreePrivacy() { StoreFlag("agreePrivacy", true); }

bool LocalUser::HasAntiAddiction() { return Prefs().GetInt("doAntiAddiction") == 1; }

void LocalUser::SetAntiAddiction(const std::string& birthday) {
  // Not saved by itself: the save in StoreFlag follows for both values.
  Prefs().SetString("birthday", birthday);
  StoreFlag("doAntiAddiction", true);
}

void LocalUser::ReSetAntiAddiction() { StoreFlag("doAntiAddiction", false); }

std::string LocalUser::GetBirthday() { return Prefs().GetString("birthday"); }

std::string LocalUser::GetHolidays(int year) { return Prefs().GetString(HolidaysKey(year)); }

void LocalUser::SetHolidays(const std::string& holidays, int year) {
  Prefs().SetString(HolidaysKey(year), holidays);
  Prefs().Save();
}

PlayCheck LocalUser::CheckAgeCanPlay(DateTime time) {
  const std::optional<DateTime> birthday = TimeTool::ParseCompactDate(GetBirthday());
  // An empty or unreadable birthday ends here, as does one later than `time`.
  if (!birthday || *birthday > time) return PlayCheck::kBadBirthday;
  const std::chrono::year_month_day today = TimeTool::DayOf(time);
  if (AgeOn(today, TimeTool::DayOf(*birthday)) >= kAdultAge) return PlayCheck::kAdult;
  // On a day off, 20:59 gives hour 20 and is in time; 21:00 gives 21 and is not.
  const auto hour = std::chrono::floor<std::chrono::hours>(time - Midnight(time)).count();
  return IsDayOff(today) && hour == kMinorsHour ? PlayCheck::kMinorInTime : PlayCheck::kMinorTooEarlyOrLate;
}

}  // namespace qianfan::Tarn
