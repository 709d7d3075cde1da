/*
 * Pins the exact texts of two money formatters and a clock formatter at the values where their
 * rules change. Each test compares a table of inputs and expected texts in a loop, so a new case
 * is one more pair. The unit signs of the first formatter come from the LanguagePackage filled in
 * its test, which has to be alive during the calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/language/language_package.h"
#include "foundation/numbers/money_format.h"
#include "foundation/numbers/num_conver_fun_tool.h"
#include "foundation/numbers/time_tool.h"

namespace qianfan {
namespace {

TEST(NumConverFunTool, CutsToTenthsOfTheUnit) {
  LanguagePackage texts;
  texts.language = {{"tx_code_unitW", "万"}, {"tx_code_unitE", "亿"}};
  // Digits are cut, not rounded: 19,999 is 1.9999万 and shows as 1.9万. The last input is held at
  // the lowest 64-bit integer before it is divided by a hundred million.
  const std::pair<double, const char*> cases[] = {
      {9'999, "9,999"},          {10'000, "1万"},       {19'999, "1.9万"}, {-15'000, "-1.5万"},
      {12'345'678, "1,234.5万"}, {99'999'999, "0.9亿"}, {1e9, "10亿"},     {-1e30, "-92,233,720,368.5亿"},
  };
  for (const auto& [count, text] : cases) EXPECT_EQ(NumConverFunTool::UnitConverMOB(count), text);
  EXPECT_EQ(NumConverFunTool::UnitConver(9'999, 10'000), "9999");
  EXPECT_EQ(NumConverFunTool::UnitConver(5, 3), "5");
  EXPECT_EQ(NumConverFunTool::UnitConverM(1234.5, 10, 3), "1234.5");
}

TEST(MoneyFormat, ScalesByPowersOfAThousand) {
  // Below a million the amount is rounded, so 999.9996 gives 1,000; above it the digits are cut,
  // so 12,345,678 gives 12.34M. Infinity shows as the largest double, about 1.7976e308.
  const std::pair<double, const char*> cases[] = {
      {0.5, "0.500"},        {7, "7"},       {7.009, "7"}, {999.9996, "1,000"},      {1'234.6, "1,235"},
      {999'999, "999,999"},  {1e6, "1.00M"}, {1e7, "10M"}, {12'345'678, "12.34M"},   {123'456'789.5, "123.45M"},
      {1e9, "1.00B"},        {1e14, "100T"}, {1e15, "1a"}, {1.5e15, "1.50a"},        {1.5e17, "150a"},
      {1.2345e91, "12.34z"}, {1e93, "1aa"},  {NAN, "0"},   {INFINITY, "179.76tttt"},
  };
  for (const auto& [money, text] : cases) EXPECT_EQ(MoneyFormat::Default(money), text);
  EXPECT_EQ(MoneyFormat::Scales().at(402), "zzzzz");
  EXPECT_EQ(MoneyFormat::Default("2.5E+6"), "2.50M");
  EXPECT_THROW(MoneyFormat::Default("much"), std::invalid_argument);
}

TEST(TimeTool, ShowsWholeSecondsAsAClock) {
  // Halves go to the even second: 59.5 becomes 60, but 58.5 becomes 58. Days stand before a dot,
  // so 90,000 seconds, or 25 hours, give 1.01:00:00.
  const std::pair<float, const char*> cases[] = {
      {59.5f, "00:01:00"},    {58.5f, "00:00:58"}, {3'661, "01:01:01"},
      {90'000, "1.01:00:00"}, {-61, "-00:01:01"},  {-0.4f, "00:00:00"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeTool::TranslateTimeFormat(seconds), text);
}

}  // namespace
}  // namespace qianfan
