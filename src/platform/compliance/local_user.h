#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace qianfan::Tarn {

enum class PlayCheck { kAdult = 1000, kBadBirthday = 1001, kMinorTooEarlyOrLate = 1010, kMinorInTime = 1011 };

// What the device remembers of consent and identity. Of the identity, that is only the birthday.
class LocalUser {
 public:
  static std::string GetGuestId();

  static bool CheckAgreePrivacy();
  static void SetAgreePrivacy();

  static bool HasAntiAddiction();
  // `birthday` is "yyyyMMdd".
  static void SetAntiAddiction(const std::string& birthday);
  static void ReSetAntiAddiction();
  static std::string GetBirthday();

  // A text in which each holiday is written "yyyy-MM-dd".
  static std::string GetHolidays(int year);
  static void SetHolidays(const std::string& holidays, int year);

  // Minors may play on Fridays, weekends and holidays, from 20:00 to 21:00.
  static PlayCheck CheckAgeCanPlay(DateTime time);
};

}  // namespace qianfan::Tarn
