#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace qianfan {

// A reading of a wall clock, without a zone.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
DateTime Midnight(DateTime time);

std::string ShortDateText(DateTime time);  // "2026-3-7"
std::string DateTimeText(DateTime time);   // "3/7/2026 1:05:09 PM"

// Reads year-month-day or month/day/year, then an optional time with an optional AM or PM, whatever the locale.
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace qianfan
