/*
 * Checks the number helpers at their edges: rounding and truncating reals, money sums that stop at
 * the limits of 64 bits, and parsing that accepts a text as a whole or not at all.
 */
#include "engine/base/numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace qianfan {
namespace {

// Halves go to the even neighbour, so 2.5 gives 2 and -3.5 gives -4. NaN becomes 0, and 2^63, one
// past the largest value, stops at INT64_MAX.
TEST(Numbers, RealsRoundToEvenAndSaturate) {
  const struct {
    double value;
    std::int64_t rounded, truncated;
  } cases[] = {{0.5, 0, 0},
               {1.5, 2, 1},
               {2.5, 2, 2},
               {-3.5, -4, -3},
               {NAN, 0, 0},
               {0x1p63, INT64_MAX, INT64_MAX},
               {-INFINITY, INT64_MIN, INT64_MIN}};
  for (const auto& c : cases) {
    EXPECT_EQ(RoundToLong(c.value), c.rounded) << c.value;
    EXPECT_EQ(TruncToLong(c.value), c.truncated) << c.value;
  }
  EXPECT_EQ(RoundToInt(2147483647.5), INT_MAX);
  EXPECT_EQ(TruncToInt(-3e9), INT_MIN);
}

TEST(Numbers, MoneyStopsAtItsLimits) {
  EXPECT_EQ(SatAdd(INT64_MAX, 1), INT64_MAX);
  EXPECT_EQ(SatAdd(INT64_MIN, -1), INT64_MIN);
  // The true result, 2^63, does not fit by one.
  EXPECT_EQ(SatSub(0, INT64_MIN), INT64_MAX);
  EXPECT_EQ(SatSub(INT64_MIN, 1), INT64_MIN);
  EXPECT_EQ(SatMul(INT64_MIN, -1), INT64_MAX);
  EXPECT_EQ(SatMul(INT64_MAX, -2), INT64_MIN);
  EXPECT_EQ(SatMul(-3, 4), -12);
}

TEST(Numbers, ParsingTakesWholeTextsOnly) {
  EXPECT_EQ(ParseInt(" +12\r"), 12);
  EXPECT_EQ(ParseDouble("-1.5E+3"), -1500);
  EXPECT_EQ(ParseFloat("0.1"), 0.1f);
  for (const char* text : {"", "+", "+-1", "1x", "1,000", "nan", "inf", "1e999", "0x10"}) {
    EXPECT_FALSE(ParseDouble(text)) << text;
    // ParseCount gives 0 where the others give no value, and too many digits stop at the limit
    // instead of failing.
    EXPECT_EQ(ParseCount(text), 0) << text;
  }
  EXPECT_FALSE(ParseInt("2147483648"));
  EXPECT_FALSE(ParseLong("1.0"));
  EXPECT_EQ(ParseCount("99999999999999999999999"), INT64_MAX);
  EXPECT_EQ(ParseCount("-99999999999999999999999"), INT64_MIN);
}

}  // namespace
}  // namespace qianfan
