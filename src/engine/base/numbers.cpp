/*
 * Converts between reals, integers and text, and does money arithmetic, without undefined
 * overflow. The rounding and truncating functions share SaturatingCast, and the strict parsers
 * share ParseNumber. ParseCount builds on ParseLong and looks again at what that refused.
 */
#include "engine/base/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/text.h"

namespace qianfan {
namespace {

constexpr Money kMostMoney = std::numeric_limits<Money>::max();
constexpr Money kLeastMoney = std::numeric_limits<Money>::min();

template <class Integer>
Integer SaturatingCast(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  // As a double the 64-bit maximum rounds up to 2^63, which no longer fits, so equality must
  // saturate too. The cast below would be undefined for such values.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(value);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus. "+-5" keeps its plus and therefore fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Leftover characters, as in "12a", are refused, and so are the "inf" and "nan" that from_chars
  // accepts for reals.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

// The rounding mode is never changed from its default, which takes halves to the even neighbour.
std::int64_t RoundToLong(double value) { return SaturatingCast<std::int64_t>(std::nearbyint(value)); }
int RoundToInt(double value) { return SaturatingCast<int>(std::nearbyint(value)); }
std::int64_t TruncToLong(double value) { return SaturatingCast<std::int64_t>(value); }
int TruncToInt(double value) { return SaturatingCast<int>(value); }

template <class Real>
Real Finite(double value) {
  constexpr double kLargest = std::numeric_limits<Real>::max();
  // Clamping comes before the cast, since a double beyond the range of float cannot be converted
  // with a defined result.
  return std::isnan(value) ? 0 : static_cast<Real>(std::clamp(value, -kLargest, kLargest));
}
// The template's body is visible only here, so both permitted types are instantiated explicitly.
template float Finite<float>(double);
template double Finite<double>(double);

Money SatAdd(Money a, Money b) {
  Money sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum overflows only if both signs agree, so the sign of b tells the direction.
  return b > 0 ? kMostMoney : kLeastMoney;
}

Money SatSub(Money a, Money b) {
  Money difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  // Taking away a negative number is the only way to overflow upwards.
  return b < 0 ? kMostMoney : kLeastMoney;
}

Money SatMul(Money a, Money b) {
  Money product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  // Equal signs overflow upwards and unlike signs downwards; a zero factor never gets here.
  return (a < 0) == (b < 0) ? kMostMoney : kLeastMoney;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseLong(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::int64_t ParseCount(std::string_view text) {
  if (const auto count = ParseLong(text)) return *count;
  text = Trim(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // ParseLong refuses both junk and overlong numbers. Digits alone at this point mean the number
  // was too long; a lone sign or "12a" gives 0.
  if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return 0;
  return negative ? kLeastMoney : kMostMoney;
}

}  // namespace qianfan
