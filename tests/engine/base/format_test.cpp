/*
 * Pins down how numbers, patterns and dates turn into text, and which texts are read back as
 * dates. Tables of cases hold the exact expected text, so a change in rounding or digits shows up
 * at once.
 */
#include "engine/base/format.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/date_time.h"
#include "engine/base/log.h"

namespace qianfan {
namespace {

TEST(Format, NumberStyles) {
  const struct {
    FormatArg value;
    const char *style, *text;
  } cases[] = {
      {0, "", "0"},
      {INT64_MIN, "", "-9223372036854775808"},
      {0.1 + 0.2, "", "0.3"},
      {-0.0, "", "0"},
      {1.1f, "", "1.1"},
      {1e14, "", "100000000000000"},
      {1.5e15, "", "1.5E+15"},
      {1e300, "", "1E+300"},
      {1e7f, "", "1E+07"},
      {0.0001, "", "0.0001"},
      {-1.25e-5, "", "-1.25E-05"},
      {NAN, "N0", "NaN"},
      {INT64_MAX, "N0", "9,223,372,036,854,775,807"},
      {-123456, "N0", "-123,456"},
      {999999.5, "N0", "1,000,000"},
      {2.5, "N0", "3"},
      {-0.4, "N0", "0"},
      {123456789.f, "N0", "123,456,800"},
      {1234, "N1", "1,234.0"},
      {2.675, "F2", "2.68"},
      {0.05, "f1", "0.1"},
      {0.004, "f1", "0.0"},
      {-9.96, "f1", "-10.0"},
      {-7, "D2", "-07"},
      {5, "0,0", "05"},
      {1234567, "0,0", "1,234,567"},
      {0.5, "#,##0.000", "0.500"},
      {1.5, "0.##", "1.5"},
      {"text", "N0", "text"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToText(c.value, c.style), c.text);
}

TEST(Format, ArgumentsAreNeverPatterns) {
  // Doubled braces stand for single ones, and the inserted "{0}" is not expanded again.
  EXPECT_EQ(Format("{{{1}}}有{0:0,0}元{1}", 12000, "{0}"), "{{0}}有12,000元{0}");
}

TEST(Format, FaultyPlaceholdersStayAndAreLogged) {
  LogRecorder log;
  // There is one argument, so index 1 is out of range.
  for (const char* pattern : {"a{1}b", "a{0", "{", "{}", "{-1}"}) {
    EXPECT_EQ(Format(pattern, 1), pattern);
    EXPECT_EQ(log.TakeErrors().size(), 1u) << pattern;
  }
}

TEST(DateTimeText, ReadsBackAtEveryHour) {
  // Covers both turns of the twelve-hour clock, where hours 0 and 12 are both written as 12.
  for (int hour = 0; hour < 24; ++hour) {
    const DateTime time = MakeDateTime(2024, 2, 29, hour, 5, 9);
    EXPECT_EQ(ParseDateTime(DateTimeText(time)), time);
    EXPECT_EQ(ParseDateTime(ShortDateText(time)), Midnight(time));
  }
  EXPECT_EQ(DateTimeText(MakeDateTime(1949, 3, 7, 13, 5, 9)), "3/7/1949 1:05:09 PM");
  EXPECT_EQ(ShortDateText(MakeDateTime(1949, 10, 1, 23)), "1949-10-1");
  EXPECT_EQ(ParseDateTime("5/23/2019 0:00:00 AM"), MakeDateTime(2019, 5, 23));
  EXPECT_EQ(ParseDateTime("2019/5/23 18:30"), MakeDateTime(2019, 5, 23, 18, 30));
}

TEST(DateTimeText, RefusesWhatIsNoDate) {
  // Among these are 29 February outside a leap year, hour 24, and a PM without a time.
  for (const char* text :
       {"", "soon", "2023-2-29", "2023-257-1", "67559-1-1", "1/2", "2023-1-1 24:00", "2023-1-1 PM"}) {
    EXPECT_FALSE(ParseDateTime(text)) << text;
  }
}

}  // namespace
}  // namespace qianfan
