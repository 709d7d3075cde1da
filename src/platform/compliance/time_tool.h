#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/date_time.h"

namespace qianfan::Tarn {

class TimeTool {
 public:
  // Unix time as the device's local time.
  static DateTime StampToDatetime(std::int64_t stamp, bool inMilliseconds = false);
  // Reads exactly "yyyyMMdd", and only a day that the calendar has.
  static std::optional<DateTime> ParseCompactDate(std::string_view text);
  static std::chrono::year_month_day DayOf(DateTime time);
};

}  // namespace qianfan::Tarn
