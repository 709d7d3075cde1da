/*
 * Converts Unix stamps and compact dates into DateTime values, and DateTime values into calendar
 * days.
 */
#include "platform/compliance/time_tool.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/host/host.h"

namespace qianfan::Tarn {

DateTime TimeTool::StampToDatetime(std::int64_t stamp, bool inMilliseconds) {
  constexpr std::int64_t kEndOfYear9999 = 253'402'300'799'000;
  // Seconds are scaled to milliseconds first, then both kinds are clamped: a negative stamp
  // becomes the start of 1970, a huge one the last second of 9999.
  const std::chrono::milliseconds sinceEpoch(
      std::clamp<std::int64_t>(inMilliseconds ? stamp : SatMul(stamp, 1000), 0, kEndOfYear9999));
  const Clock& clock = TheHost().clock;
  // The two clock reads lie a moment apart, so an offset of 7:59:59.999 is rounded to 480 minutes.
  const auto zone = std::chrono::round<std::chrono::minutes>(clock.Now() - clock.UtcNow());
  return DateTime(sinceEpoch + zone);
}

std::optional<DateTime> TimeTool::ParseCompactDate(std::string_view text) {
  // Length alone would let "2024-1-5" through, which also has eight characters.
  if (text.size() != 8 || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  return ParseDateTime(Format("{0}-{1}-{2}", text.substr(0, 4), text.substr(4, 2), text.substr(6)));
}

std::chrono::year_month_day TimeTool::DayOf(DateTime time) {
  // floor() keeps times before 1970 on their own day, where truncation would move them to the
  // next.
  return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(time));
}

}  // namespace qianfan::Tarn
