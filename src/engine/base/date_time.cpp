/*
 * Builds, prints and reads wall-clock times. ParseDateTime splits a text at its first blank or "T"
 * and hands the halves to ParseDay and ParseTimeOfDay, which both read their numbers through
 * ParseFields. A failure in either half makes the whole text fail, so no partly read time gets
 * out.
 */
#include "engine/base/date_time.h"

#include <fmt/format.h>

#include <array>

#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace qianfan {
namespace {

using DateFields = std::array<int, 3>;

std::chrono::year_month_day CalendarDay(int year, int month, int day) { return std::chrono::year(year) / month / day; }

std::chrono::year_month_day CalendarDay(DateTime time) {
  return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(time));
}

// From `fewest` to three numbers, none negative; those left out are 0.
std::optional<DateFields> ParseFields(std::string_view text, std::string_view separator, std::size_t fewest) {
  const auto pieces = Split(text, separator);
  DateFields fields{};
  // The upper bound also keeps the loop below inside the array.
  if (pieces.size() < fewest || pieces.size() > fields.size()) return std::nullopt;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // An unreadable piece becomes -1 and so fails the same test as a negative one.
    fields[i] = ParseInt(pieces[i]).value_or(-1);
    if (fields[i] < 0) return std::nullopt;
  }
  return fields;
}

std::optional<DateTime> ParseDay(std::string_view text) {
  const auto fields = ParseFields(text, Contains(text, "-") ? "-" : "/", 3);
  if (!fields) return std::nullopt;
  const auto [first, second, third] = *fields;
  // With slashes, a first number above 31 can only be a year: "2026/3/7" is read year first,
  // "3/7/2026" month first.
  const bool yearFirst = Contains(text, "-") || first > 31;
  const auto [year, month, day] = yearFirst ? *fields : DateFields{third, first, second};
  // The ranges are tested before the calendar type is built, since its month and day cannot hold
  // large numbers reliably. ok() then rejects zeros and days such as February 30.
  if (year < 1 || year > 9999 || month > 12 || day > 31 || !CalendarDay(year, month, day).ok()) return std::nullopt;
  return MakeDateTime(year, month, day);
}

std::optional<std::chrono::seconds> ParseTimeOfDay(std::string_view text) {
  const bool am = text.ends_with("AM") || text.ends_with("am");
  const bool pm = text.ends_with("PM") || text.ends_with("pm");
  if (am || pm) text.remove_suffix(2);
  const auto fields = ParseFields(text, ":", 2);
  if (!fields) return std::nullopt;
  auto [hour, minute, second] = *fields;
  if (hour > (am ? 12 : 23) || minute > 59 || second > 59) return std::nullopt;
  // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13. An hour already in 24-hour form survives
  // a PM: 15 % 12 + 12 is 15.
  if (am || pm) hour = hour % 12 + (pm ? 12 : 0);
  return std::chrono::seconds((hour * 60 + minute) * 60 + second);
}

}  // namespace

DateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second) {
  // The clock parts are added as durations, so an hour of 24 gives midnight of the next day.
  return std::chrono::local_days(CalendarDay(year, month, day)) + std::chrono::hours(hour) +
         std::chrono::minutes(minute) + std::chrono::seconds(second);
}

// Flooring, unlike a cast towards zero, also finds the start of the right day before 1970.
DateTime Midnight(DateTime time) { return std::chrono::floor<std::chrono::days>(time); }

std::string ShortDateText(DateTime time) {
  const auto date = CalendarDay(time);
  return fmt::format("{}-{}-{}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

std::string DateTimeText(DateTime time) {
  const auto date = CalendarDay(time);
  // The milliseconds stay in a part of their own, so the text drops them and does not round.
  const std::chrono::hh_mm_ss clock(time - Midnight(time));
  return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", unsigned{date.month()}, unsigned{date.day()}, int{date.year()},
                     std::chrono::make12(clock.hours()).count(), clock.minutes().count(), clock.seconds().count(),
                     std::chrono::is_am(clock.hours()) ? "AM" : "PM");
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  // Trimming comes first, or a leading blank would be taken for the gap between date and time.
  text = Trim(text);
  const std::size_t gap = text.find_first_of(" T");
  const auto day = ParseDay(text.substr(0, gap));
  // A date alone stands for its midnight; a failed date is returned as it is.
  if (!day || gap == std::string_view::npos) return day;
  const auto time = ParseTimeOfDay(text.substr(gap + 1));
  if (!time) return std::nullopt;
  return *day + *time;
}

}  // namespace qianfan
