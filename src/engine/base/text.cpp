#include "engine/base/text.h"

#include <algorithm>
#include <optional>

#include "engine/base/utf8.h"

namespace qianfan {
namespace {

constexpr std::string_view kBlanks[] = {" ", "\t", "\n", "\r", "\v", "\f", "\u00A0", "\u3000"};
// A word joiner keeps the "<" from opening a tag. It is dropped again when the text is drawn or stripped.
constexpr std::string_view kEscapedBracket = "<\u2060";

std::string_view TakeCharacter(std::string_view& text) {
  const std::size_t length = Utf8Length(text);
  const std::string_view character = length ? text.substr(0, length) : kReplacementCharacter;
  text.remove_prefix(std::max<std::size_t>(length, 1));
  return character;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

bool TakeSuffix(std::string_view& text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return false;
  text.remove_suffix(suffix.size());
  return true;
}

std::optional<std::string> TakeColorTag(std::string_view& rich) {
  std::string_view rest = rich;
  if (!TakePrefix(rest, "<color=#")) return std::nullopt;
  const std::string hex(rest.substr(0, rest.find_first_not_of("0123456789abcdefABCDEF")));
  rest.remove_prefix(hex.size());
  if ((hex.size() != 6 && hex.size() != 8) || !TakePrefix(rest, ">")) return std::nullopt;
  rich = rest;
  return "<font color=\"#" + hex.substr(6) + hex.substr(0, 6) + "\">";
}

// Takes the tag that `rich` begins with, if any, and gives its HTML.
std::optional<std::string> TakeTag(std::string_view& rich) {
  if (TakePrefix(rich, "<b>")) return "<b>";
  if (TakePrefix(rich, "</b>")) return "</b>";
  if (TakePrefix(rich, "</color>")) return "</font>";
  return TakeColorTag(rich);
}

std::string_view TakeLiteral(std::string_view& rich) {
  return TakePrefix(rich, kEscapedBracket) ? "<" : TakeCharacter(rich);
}

std::string_view HtmlOf(std::string_view character, std::string_view previous) {
  if (character == "<") return "&lt;";
  if (character == ">") return "&gt;";
  if (character == "&") return "&amp;";
  if (character == "\n") return "<br>";
  if (character == "\r") return "";
  // HTML would swallow an indent or a run of blanks.
  if (character == " " && (previous == " " || previous == "\n")) return "&nbsp;";
  return character;
}

}  // namespace

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  while (!text.empty()) characters.emplace_back(TakeCharacter(text));
  return characters;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (; !text.empty(); ++count) TakeCharacter(text);
  return count;
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
  std::string first;
  for (; count > 0 && !text.empty(); --count) first += TakeCharacter(text);
  return first;
}

std::string_view Trim(std::string_view text) {
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (const std::string_view blank : kBlanks) trimmed |= TakePrefix(text, blank) || TakeSuffix(text, blank);
  }
  return text;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  const std::vector<std::string_view> pieces = Split(text, from);
  return Join({pieces.begin(), pieces.end()}, to);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  if (separator.empty()) return {text};
  std::vector<std::string_view> pieces;
  for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
    pieces.push_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string joined;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) joined += separator;
    joined += pieces[i];
  }
  return joined;
}

std::string WithAsciiCommas(std::string_view text) { return ReplaceAll(text, "，", ","); }

std::string WithLineBreaks(std::string_view text) { return ReplaceAll(text, "\\n", "\n"); }

std::string Colored(std::string_view text, std::string_view rrggbbaa) {
  TakePrefix(rrggbbaa, "#");
  return "<color=#" + std::string(rrggbbaa) + ">" + std::string(text) + "</color>";
}

std::string EscapeMarkup(std::string_view text) { return ReplaceAll(text, "<", kEscapedBracket); }

std::string StripMarkup(std::string_view rich) {
  std::string plain;
  while (!rich.empty()) {
    if (!TakeTag(rich)) plain += TakeLiteral(rich);
  }
  return plain;
}

std::string MarkupToHtml(std::string_view rich) {
  std::string html;
  std::string_view previous = "\n";
  while (!rich.empty()) {
    if (const auto tag = TakeTag(rich)) {
      html += *tag;
      continue;
    }
    const std::string_view character = TakeLiteral(rich);
    html += HtmlOf(character, previous);
    previous = character;
  }
  return html;
}

}  // namespace qianfan
