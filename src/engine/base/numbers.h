#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qianfan {

using Money = std::int64_t;

// Real to integer. Rounding takes halves to the even neighbour, truncating cuts towards zero.
// All four saturate at the limits of the result and turn NaN into 0.
std::int64_t RoundToLong(double value);
int RoundToInt(double value);
std::int64_t TruncToLong(double value);
int TruncToInt(double value);

// NaN becomes 0, and what is too large for `Real` (float or double) its largest value.
template <class Real>
Real Finite(double value);

// Money arithmetic that stops at the 64-bit limits instead of wrapping round.
Money SatAdd(Money a, Money b);
Money SatSub(Money a, Money b);
Money SatMul(Money a, Money b);

// Decimal digits with an optional sign and blanks around them; reals may have a "." and an exponent.
// Anything else, and anything out of range or not finite, gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// What a player typed into a count field: junk reads as 0 and an overlong number saturates.
std::int64_t ParseCount(std::string_view text);

}  // namespace qianfan
