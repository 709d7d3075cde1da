/*
 * Resolves backslash escapes into UTF-8 and passes look-ups on to MultiLanguageCtrl. TryUnescape
 * copies the text up to the next backslash, replaces the escape found there, and repeats on the
 * shrinking rest until no backslash is left.
 */
#include "foundation/language/util.h"

#include <charconv>

#include "foundation/language/multi_language_ctrl.h"

namespace qianfan {
namespace {

// The first byte carries the length mark and the top bits, each later byte six more bits. U+4E2D
// becomes E4 B8 AD.
std::string Utf8Of(unsigned code) {
  const auto lead = [code](unsigned mark, int shift) { return static_cast<char>(mark | code >> shift); };
  const auto trail = [code](int shift) { return static_cast<char>(0x80 | (code >> shift & 0x3F)); };
  if (code < 0x80) return {lead(0, 0)};
  if (code < 0x800) return {lead(0xC0, 6), trail(0)};
  if (code < 0x10000) return {lead(0xE0, 12), trail(6), trail(0)};
  return {lead(0xF0, 18), trail(12), trail(6), trail(0)};
}

// Takes a \uXXXX off the front of `rest`.
std::optional<unsigned> TakeCodeUnit(std::string_view& rest) {
  constexpr std::size_t kLength = 6;
  if (rest.size() < kLength || !rest.starts_with("\\u")) return std::nullopt;
  unsigned unit = 0;
  const char* const end = rest.data() + kLength;
  if (std::from_chars(rest.data() + 2, end, unit, 16).ptr != end) return std::nullopt;
  rest.remove_prefix(kLength);
  return unit;
}

// The codes are UTF-16, so an emoji takes two of them. Half a pair becomes U+FFFD.
std::optional<unsigned> TakeCodePoint(std::string_view& rest) {
  const std::optional<unsigned> first = TakeCodeUnit(rest);
  if (!first || *first < 0xD800 || *first > 0xDFFF) return first;
  std::string_view after = rest;
  const unsigned second = TakeCodeUnit(after).value_or(0);
  if (*first >= 0xDC00 || second < 0xDC00 || second > 0xDFFF) return 0xFFFD;
  rest = after;
  return 0x10000 + ((*first - 0xD800) << 10) + (second - 0xDC00);
}

char EscapedCharacter(char letter) {
  if (letter == 'n') return '\n';
  if (letter == 't') return '\t';
  if (letter == 'r') return '\r';
  return letter;
}

}  // namespace

std::string Util::ToLanguageText(std::string_view str) { return MultiLanguageCtrl::Instance().GetText(str); }

std::string Util::ToLanguageImg(std::string_view str) { return MultiLanguageCtrl::Instance().GetImg(str); }

std::optional<std::string> Util::TryUnescape(std::string_view str) {
  std::string text;
  while (true) {
    const std::size_t backslash = str.find('\\');
    text += str.substr(0, backslash);
    if (backslash == std::string_view::npos) return text;
    str.remove_prefix(backslash);
    if (str.size() < 2) return std::nullopt;
    if (str[1] != 'u') {
      text += EscapedCharacter(str[1]);
      // Both characters go, so the second backslash of a pair does not start another escape.
      str.remove_prefix(2);
    } else if (const std::optional<unsigned> code = TakeCodePoint(str)) {
      text += Utf8Of(*code);
    } else {
      return std::nullopt;
    }
  }
}

std::string Util::ToUnescape(std::string_view str) { return TryUnescape(str).value_or(std::string(str)); }

}  // namespace qianfan
