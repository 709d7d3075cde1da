/*
 * Turns numbers into text by way of decimal digits, and fills placeholders in patterns. ToText
 * makes a Decimal from an integer or real, StyledText chooses a NumberLayout from the style, and
 * LaidOut rounds and writes the digits. Without a usable style, GeneralText picks plain or
 * exponent form. FormatWith walks a pattern and sends each placeholder through Filled back to
 * ToText.
 */
#include "engine/base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace qianfan {
namespace {

// The value 0.digits x 10^point. Rounding these digits, not the binary value, is what shows 2.675 as 2.68.
struct Decimal {
  bool negative = false;
  std::string digits;  // without zeros at the end; none for 0
  // Where the decimal point stands, counted from the first digit: 1200 is "12" with point 4, and
  // 0.05 is "5" with point -1.
  int point = 0;

  int size() const { return static_cast<int>(digits.size()); }
  // Places outside the stored digits read as '0', which supplies both leading and trailing zeros.
  char At(int index) const { return index >= 0 && index < size() ? digits[index] : '0'; }
  void DropZeros() { digits.erase(digits.find_last_not_of('0') + 1); }

  void Round(int decimals) {
    const int kept = point + decimals;
    // For 2.675 at two decimals, kept is 3, the digit there is '5', and "267" goes up to "268".
    // When this is true, kept lies within the digits, so the cut leaves exactly the place to be
    // raised last.
    const bool up = At(kept) >= '5';
    digits.resize(std::clamp(kept, 0, size()));
    if (up) Increment();
    DropZeros();
  }

  void Increment() {
    // Nines at the end turn to zeros, which are not stored, and the carry goes to the digit before
    // them: "199" becomes "2".
    digits.erase(digits.find_last_not_of('9') + 1);
    // Nothing is left to take the carry, so a new leading digit moves the point: 9.99 at one
    // decimal has "99", which becomes "1" with point 2, or 10.
    if (digits.empty()) {
      digits = "0";
      ++point;
    }
    ++digits.back();
  }
};

struct NumberLayout {
  int minWhole = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
};

Decimal DecimalOf(std::int64_t value) {
  // The sign is cut from the text instead of negating the value, because the lowest 64-bit number
  // has no positive counterpart.
  Decimal number{value < 0, std::to_string(value).substr(value < 0 ? 1 : 0)};
  number.point = number.size();
  number.DropZeros();
  return number;
}

Decimal DecimalOf(double value, int precision) {
  // Gives one digit, a dot, the other digits and an exponent, as in "2.675000e+00". This needs a
  // precision of at least 2 for the dot and a finite value for the exponent; RealText turns the
  // others away.
  const std::string text = fmt::format("{:.{}e}", std::fabs(value), precision - 1);
  const std::size_t exponentAt = text.find('e');
  // Scientific form has one digit before the dot, whereas Decimal has none, hence the 1 added to
  // the exponent.
  Decimal number{value < 0, text[0] + text.substr(2, exponentAt - 2), *ParseInt(text.substr(exponentAt + 1)) + 1};
  number.DropZeros();
  return number;
}

std::string LaidOut(Decimal number, const NumberLayout& layout) {
  number.Round(layout.maxDecimals);
  if (number.digits.empty()) number = {};  // no "-0"
  std::string text = number.negative ? "-" : "";
  // `left` counts the whole digits still to write. In 1234567 a comma follows at 7 and at 4,
  // giving 1,234,567; with minWhole 2, a 7 becomes "07".
  for (int left = std::max(number.point, layout.minWhole); left > 0; --left) {
    text += number.At(number.point - left);
    if (layout.grouped && left > 1 && left % 3 == 1) text += ',';
  }
  // Rounding has already limited the digits, so what remains past the point is shown, and zeros
  // fill up to minDecimals. For 1200 the difference is negative and no dot appears.
  const int decimals = std::max(layout.minDecimals, number.size() - number.point);
  if (decimals > 0) text += '.';
  for (int i = 0; i < decimals; ++i) text += number.At(number.point + i);
  return text;
}

std::string GeneralText(Decimal number, int precision) {
  constexpr int kLowestPlainExponent = -4;
  // Wide enough for every significant digit at the lowest plain exponent, so LaidOut rounds
  // nothing off here.
  const NumberLayout allDigits{.maxDecimals = precision - kLowestPlainExponent};
  const int exponent = number.point - 1;
  // Integers always pass, as 19 digits reach exponent 18 at most. A double of 1.5 x 10^15 fails at
  // precision 15 and becomes "1.5E+15".
  if (exponent >= kLowestPlainExponent && exponent < precision) return LaidOut(number, allDigits);
  number.point = 1;
  return fmt::format("{}E{:+03}", LaidOut(number, allDigits), exponent);
}

NumberLayout PictureLayout(std::string_view picture) {
  const std::string_view whole = picture.substr(0, picture.find('.'));
  // Without a dot this starts at the end of the picture and gives an empty fraction.
  const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
  // A '0' demands a digit and a '#' merely allows one: "#,##0.0#" means grouping, at least one
  // whole digit and one or two decimals.
  return {.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
          .minDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
          .maxDecimals = static_cast<int>(fraction.size()),
          .grouped = whole.find(',') != std::string_view::npos};
}

std::optional<NumberLayout> LayoutOf(std::string_view style) {
  if (style.find_first_not_of("#0,.") == std::string_view::npos) return PictureLayout(style);
  // The style must not be empty; StyledText deals with that case first.
  const char kind = style[0];
  const bool padded = kind == 'D' || kind == 'd';
  // A bare "D" means one digit and a bare "N" or "F" two decimals. An unreadable count becomes -1
  // and is refused.
  const int count = style.size() == 1 ? (padded ? 1 : 2) : ParseInt(style.substr(1)).value_or(-1);
  if (count < 0 || count > 99) return std::nullopt;
  if (padded) return NumberLayout{.minWhole = std::max(count, 1)};
  const bool grouped = kind == 'N' || kind == 'n';
  if (!grouped && kind != 'F' && kind != 'f') return std::nullopt;
  return NumberLayout{.minDecimals = count, .maxDecimals = count, .grouped = grouped};
}

std::string StyledText(const Decimal& number, int precision, std::string_view style) {
  if (style.empty()) return GeneralText(number, precision);
  if (const auto layout = LayoutOf(style)) return LaidOut(number, *layout);
  LogError("unknown number style: " + std::string(style));
  return GeneralText(number, precision);
}

std::string RealText(double value, int precision, std::string_view style) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return StyledText(DecimalOf(value, precision), precision, style);
}

// `placeholder` comes with its braces.
std::optional<std::string> Filled(std::string_view placeholder, std::span<const FormatArg> args) {
  if (!placeholder.ends_with('}')) return std::nullopt;
  const std::string_view inner = placeholder.substr(1, placeholder.size() - 2);
  const std::size_t colon = inner.find(':');
  const int index = ParseInt(inner.substr(0, colon)).value_or(-1);
  if (index < 0 || index >= std::ssize(args)) return std::nullopt;
  return ToText(args[index], colon == std::string_view::npos ? "" : inner.substr(colon + 1));
}

}  // namespace

std::string ToText(FormatArg value, std::string_view style) {
  constexpr int kLongDigits = 19, kDoubleDigits = 15, kFloatDigits = 7;
  const auto& held = value.value();
  if (const auto* whole = std::get_if<std::int64_t>(&held)) return StyledText(DecimalOf(*whole), kLongDigits, style);
  if (const auto* real = std::get_if<double>(&held)) return RealText(*real, kDoubleDigits, style);
  if (const auto* single = std::get_if<float>(&held)) return RealText(*single, kFloatDigits, style);
  // A string is passed through whatever the style says.
  return std::string(std::get<std::string_view>(held));
}

std::string FormatWith(std::string_view pattern, std::span<const FormatArg> args) {
  std::string text;
  for (std::string_view rest = pattern; !rest.empty();) {
    // Doubled braces are tested before placeholders, so "{{0}}" yields "{0}" and not the first
    // argument.
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      text += rest[0];
      rest.remove_prefix(2);
    } else if (rest[0] == '{') {
      // With no closing brace this takes all the rest; Filled refuses it, and the text is kept as
      // it stands.
      const std::string_view placeholder = rest.substr(0, std::min(rest.find('}'), rest.size()) + 1);
      const auto filled = Filled(placeholder, args);
      if (!filled) LogError(fmt::format("nothing fills {} in \"{}\"", placeholder, pattern));
      text += filled ? std::string_view(*filled) : placeholder;
      rest.remove_prefix(placeholder.size());
    } else {
      text += rest[0];
      rest.remove_prefix(1);
    }
  }
  return text;
}

}  // namespace qianfan
