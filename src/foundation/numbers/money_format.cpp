/*
 * Shortens amounts of money to a few digits and a suffix. GetNumberDetails writes the amount as
 * text and takes its power of ten from the digit count; from lowestScale up it cuts the leading
 * digits and picks a suffix, below that it writes the amount out with group commas. The text
 * overloads parse first and throw std::invalid_argument if that fails.
 */
#include "foundation/numbers/money_format.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace qianfan {
namespace {

std::map<int, std::string> MakeScales() {
  constexpr int kLongestSuffix = 5;
  std::map<int, std::string> scales{{0, ""}, {3, ""}, {6, "M"}, {9, "B"}, {12, "T"}};
  for (int length = 1; length <= kLongestSuffix; ++length) {
    for (char letter = 'a'; letter <= 'z'; ++letter) {
      // Each suffix is three powers above the highest so far: a is 15, z is 90, aa is 93. The
      // last, zzzzz, is 402, beyond the range of a double.
      scales.emplace(scales.rbegin()->first + 3, std::string(length, letter));
    }
  }
  return scales;
}

std::string ScaleOf(int power) {
  // Integer division rounds down to a multiple of three, so power 13 finds the entry for 12.
  const auto found = MoneyFormat::Scales().find(power / 3 * 3);
  return found != MoneyFormat::Scales().end() ? found->second : "Bad: " + ToText(power);
}

// The first `wholeDigits` digits of a number's text and, as decimals, the next two.
std::string LeadingDigits(const std::string& text, std::size_t wholeDigits) {
  std::string digits = ReplaceAll(text.substr(0, text.find('E')), ".", "");
  // Cuts or pads, and never rounds: 1999999 with one whole digit gives 199 and then 1.99, while a
  // bare 1 is padded to 100.
  digits.resize(wholeDigits + 2, '0');
  // Only a single digit before the point, and only up to the trillions, keeps its ".00": "1.00M" but "10M" and "1a".
  const bool keepsZeros = wholeDigits == 1 && !Contains(text, "E");
  if (digits.ends_with("00") && !keepsZeros) return digits.substr(0, wholeDigits);
  return digits.insert(wholeDigits, ".");
}

std::string SmallAmount(double money) {
  const std::string exact = ToText(money, "#,##0.000");
  // Decimals that begin with two zeros are dropped: 12.004 shows as 12, but 12.05 as 12.050.
  return Contains(exact, ".00") ? ToText(money, "#,##0") : exact;
}

double AmountOf(std::string_view text) {
  if (const auto amount = ParseDouble(text)) return *amount;
  throw std::invalid_argument("not a number: " + std::string(text));
}

}  // namespace

const std::map<int, std::string>& MoneyFormat::Scales() {
  static const std::map<int, std::string> scales = MakeScales();
  return scales;
}

MoneyDetail MoneyFormat::GetNumberDetails(double money) {
  const double shown = Finite<double>(money);
  const std::string text = ToText(shown);
  const int power = DigitCount(text) - 1;
  // For 12345678 the power is 7, which gives 7 % 3 + 1 = 2 whole digits and the scale of 6: 12.34
  // and M.
  if (power >= lowestScale) return {money, LeadingDigits(text, power % 3 + 1), ScaleOf(power)};
  return {money, power < 3 ? SmallAmount(shown) : ToText(shown, "#,##0"), ""};
}

std::string MoneyFormat::Default(double unformatted) {
  const MoneyDetail detail = GetNumberDetails(unformatted);
  return detail.FormattedNumber + detail.Scale;
}

MoneyDetail MoneyFormat::GetNumberDetails(std::string_view money) { return GetNumberDetails(AmountOf(money)); }

std::string MoneyFormat::Default(std::string_view unformatted) { return Default(AmountOf(unformatted)); }

int MoneyFormat::DigitCount(std::string_view sNum) {
  // A plus after the first character belongs to an exponent: 1.5E+15 has 15 + 1 = 16 digits.
  if (const std::size_t plus = sNum.find('+', 1); plus != std::string_view::npos) {
    return TruncToInt(ParseInt(sNum.substr(plus)).value_or(0) + 1.0);
  }
  // Without a point, find returns npos, the largest value, and the length wins: 1234.5 and 1234
  // both give 4.
  return static_cast<int>(std::min(sNum.find('.', 1), sNum.size()));
}

}  // namespace qianfan
