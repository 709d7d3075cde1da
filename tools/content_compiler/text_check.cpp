/*
 * Checks the text that players read for broken placeholders, broken escapes and typographic slips,
 * and reports them with the place the caller gives. The three checks are independent, keep no
 * state and leave the text unchanged. They work on UTF-8 bytes, so the helpers look at
 * neighbouring bytes and decode a code point only where Chinese must be told apart.
 */
#include "content_compiler/text_check.h"

#include <algorithm>
#include <optional>

#include "content_compiler/strings.h"

namespace qianfan::content {

namespace {

// The argument that a placeholder stands for, given what lies between its braces.
std::optional<int> PlaceholderIndex(std::string_view inside) {
  // For "0:.2f" the index is "0" and the rest a format; without a colon the whole inside is the
  // index.
  const std::string_view index = inside.substr(0, inside.find(':'));
  // Two digits at most keep the index between 0 and 99.
  if (!IsDigits(index) || index.size() > 2) return std::nullopt;
  if (inside.ends_with(':') || !IsAscii(inside) || inside.find('{') != std::string_view::npos) return std::nullopt;
  return ParseNumber<int>(index);
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The character before `at`, skipping one blank, or 0 at the start.
char LeftOf(std::string_view text, size_t at) {
  // The 0 for "no character" matches none of the digit and brace tests of IsLatinTimes.
  if (at > 0 && text[at - 1] == ' ') --at;
  return at > 0 ? text[at - 1] : '\0';
}

char RightOf(std::string_view text, size_t at) {
  if (at + 1 < text.size() && text[at + 1] == ' ') ++at;
  return at + 1 < text.size() ? text[at + 1] : '\0';
}

// An x between figures, as in 3x, x2 or {0} x {1}, but not a letter of a word.
bool IsLatinTimes(std::string_view text, size_t at) {
  // Only direct neighbours make a word, so the x of "max 3" is a letter although a figure follows
  // the blank.
  const bool in_word = (at > 0 && IsAsciiLetter(text[at - 1])) || (at + 1 < text.size() && IsAsciiLetter(text[at + 1]));
  if (in_word) return false;
  const char left = LeftOf(text, at);
  const char right = RightOf(text, at);
  return IsAsciiDigit(left) || left == '}' || IsAsciiDigit(right) || right == '{';
}

// Whether the code point that ends just before `at` is Chinese: an ideograph, CJK punctuation or a full-width form.
bool FollowsChinese(std::string_view text, size_t at) {
  size_t start = at;
  while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
  // The ranges tested below take three bytes in UTF-8, so exactly two continuation bytes and a
  // lead of the form 0xE_ are required. For "中:" the colon is at 3, start is 1, and the bytes E4
  // B8 AD give 0x4E2D.
  if (start == 0 || at - start != 2 || (static_cast<unsigned char>(text[start - 1]) & 0xF0) != 0xE0) return false;
  const auto byte = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[i])); };
  const char32_t code = ((byte(start - 1) & 0x0F) << 12) | ((byte(start) & 0x3F) << 6) | (byte(start + 1) & 0x3F);
  return (code >= 0x3000 && code <= 0x303F) || (code >= 0x3400 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

// Whether `at` opens a line, in a text whose line breaks are real or written as \n.
bool OpensLine(std::string_view text, size_t at) {
  return at == 0 || text[at - 1] == '\n' || text.substr(0, at).ends_with("\\n");
}

constexpr std::string_view kEllipsis = "\u2026";
constexpr std::string_view kMiddleDot = "\u00B7";

}  // namespace

// Returns the highest index plus one, not the number of placeholders: "{1}" alone needs 2
// arguments. After a malformed one the rest is not read, and the result covers those before it.
int CheckPlaceholders(std::string_view text, const Place& place, Diagnostics& diagnostics) {
  int arguments = 0;
  for (size_t at = text.find_first_of("{}"); at != std::string_view::npos; at = text.find_first_of("{}", at + 1)) {
    if (at + 1 < text.size() && text[at + 1] == text[at]) {
      // A doubled brace stands for itself; both are stepped over, so "{{0}}" holds no placeholder.
      ++at;
      continue;
    }
    const size_t close = text.find('}', at);
    const bool enclosed = text[at] == '{' && close != std::string_view::npos;
    const auto index = enclosed ? PlaceholderIndex(text.substr(at + 1, close - at - 1)) : std::nullopt;
    if (!index) {
      diagnostics.Error(place, "malformed placeholder in '{}'", text);
      break;
    }
    arguments = std::max(arguments, *index + 1);
    at = close;
  }
  return arguments;
}

void CheckEscapes(std::string_view text, const Place& place, Diagnostics& diagnostics) {
  // Going on two characters later skips the one that was escaped, so in \\n the second backslash
  // does not begin an escape. A backslash at the very end leaves rest empty and is reported.
  for (size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at + 2)) {
    const std::string_view rest = text.substr(at + 1);
    if (rest.starts_with('n') || rest.starts_with('t') || rest.starts_with('\\')) continue;
    if (rest.starts_with('u') && rest.size() >= 5 && IsHexDigits(rest.substr(1, 4))) continue;
    diagnostics.Error(place, "malformed escape in '{}'", text);
    return;
  }
}

void CheckMarks(std::string_view text, const Place& place, Diagnostics& diagnostics) {
  // Whether `holds` is true at some place where `mark` begins.
  const auto anywhere = [text](std::string_view mark, const auto& holds) {
    for (size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at + 1)) {
      if (holds(at)) return true;
    }
    return false;
  };
  const auto always = [](size_t) { return true; };
  const auto ellipsis_run = [text](size_t at) {
    // A run is judged once, at its first mark; otherwise the second mark of a correct …… would
    // count as a run of one.
    if (text.substr(0, at).ends_with(kEllipsis)) return false;  // inside a run that began earlier
    size_t run = 0;
    for (; text.substr(at).starts_with(kEllipsis); at += kEllipsis.size()) ++run;
    return run != 2;
  };
  const auto latin_times = [text](size_t at) { return IsLatinTimes(text, at); };
  const auto spaced_dot = [text](size_t at) {
    // A blank before the dot is refused anywhere, but one after it is allowed where the dot opens
    // a line, as a bullet does.
    return (at > 0 && text[at - 1] == ' ') ||
           (text.substr(at + kMiddleDot.size()).starts_with(' ') && !OpensLine(text, at));
  };
  const auto after_chinese = [text](size_t at) { return FollowsChinese(text, at); };

  // As anywhere stops at the first hit, a rule is reported at most once per text.
  const auto refuse = [&](std::string_view rule) { diagnostics.Error(place, "{} in '{}'", rule, text); };
  if (anywhere("...", always)) refuse("write …… for an ellipsis, not ...");
  if (anywhere(kEllipsis, ellipsis_run)) refuse("write …… for an ellipsis, two marks and no more");
  if (anywhere("x", latin_times) || anywhere("X", latin_times)) refuse("write × for times, not a Latin x");
  if (anywhere(" %", always)) refuse("write no space before %");
  if (anywhere(kMiddleDot, spaced_dot)) refuse("write · with no spaces around it");
  // "时间:" is refused, while "10:30" passes because a digit precedes the colon.
  if (anywhere(":", after_chinese)) refuse("write the full-width colon ： after Chinese");
}

}  // namespace qianfan::content
