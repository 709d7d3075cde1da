/*
 * Cuts, trims and joins UTF-8 text, turns the game's rich text into plain text or HTML, and places
 * word joiners. The Take helpers consume what they recognise from the view they are given, and
 * callers loop until it is empty. StripMarkup and MarkupToHtml both try a tag first and then a
 * literal character, so they agree on what counts as markup. WithUnbrokenRuns instead keeps the
 * marked-up text beside the row of characters that are shown, and maps positions between the two.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/base/utf8.h"

namespace qianfan {
namespace {

// Strings rather than single bytes, since the last two blanks take two and three bytes in UTF-8.
constexpr std::string_view kBlanks[] = {" ", "\t", "\n", "\r", "\v", "\f", "\u00A0", "\u3000"};
// A word joiner keeps the "<" from opening a tag. It is dropped again when the text is drawn or stripped.
constexpr std::string_view kEscapedBracket = "<\u2060";

// `text` must not be empty. At least one byte is removed even when it is malformed, which is what
// lets the callers' loops end. The replacement character that is then returned does not point into
// `text`.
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
  // Matching goes on in a copy, so that a tag that turns out to be incomplete leaves `rich`
  // untouched and its "<" can be read as a literal.
  std::string_view rest = rich;
  if (!TakePrefix(rest, "<color=#")) return std::nullopt;
  const std::string hex(rest.substr(0, rest.find_first_not_of("0123456789abcdefABCDEF")));
  rest.remove_prefix(hex.size());
  if ((hex.size() != 6 && hex.size() != 8) || !TakePrefix(rest, ">")) return std::nullopt;
  rich = rest;
  // The alpha digits move to the front: 11223380 becomes #80112233. With six digits substr(6) is
  // empty and the colour stays #112233.
  return "<font color=\"#" + hex.substr(6) + hex.substr(0, 6) + "\">";
}

// Takes the tag that `rich` begins with, if any, and gives its HTML.
std::optional<std::string> TakeTag(std::string_view& rich) {
  // Tags are taken one at a time, with no matching of opening and closing ones.
  if (TakePrefix(rich, "<b>")) return "<b>";
  if (TakePrefix(rich, "</b>")) return "</b>";
  if (TakePrefix(rich, "</color>")) return "</font>";
  return TakeColorTag(rich);
}

std::string_view TakeLiteral(std::string_view& rich) {
  // The escaped bracket has to be tried first, or its word joiner would be left behind as a
  // character of its own.
  return TakePrefix(rich, kEscapedBracket) ? "<" : TakeCharacter(rich);
}

// `previous` is the literal character before this one, not its HTML. Of two blanks between words
// the first stays plain and the second becomes &nbsp;, while after a line break both become
// &nbsp;.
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
    // A blank taken from the front skips the test at the back, and one kind of blank may hide
    // another, so passes repeat until one removes nothing.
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
  // An empty separator would be found at 0 again and again without shortening the text, and the
  // loop would not end. ReplaceAll therefore gives the text back unchanged for an empty `from`.
  if (separator.empty()) return {text};
  std::vector<std::string_view> pieces;
  for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
    pieces.push_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  // What follows the last separator is kept even when empty: "a," gives "a" and "", and an empty
  // text gives one empty piece.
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
  // The tag below brings its own "#". TakeColorTag accepts only 6 or 8 hex digits after it; with
  // anything else the opening tag would show as text.
  TakePrefix(rrggbbaa, "#");
  return "<color=#" + std::string(rrggbbaa) + ">" + std::string(text) + "</color>";
}

// The joiner after "<" keeps "<b>" from matching in TakeTag, and TakeLiteral later turns the pair
// back into a plain "<".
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
  // Starting as if after a line break keeps an indent at the very beginning.
  std::string_view previous = "\n";
  while (!rich.empty()) {
    if (const auto tag = TakeTag(rich)) {
      // `previous` is left as it is, so blanks on either side of a tag still count as a run.
      html += *tag;
      continue;
    }
    const std::string_view character = TakeLiteral(rich);
    html += HtmlOf(character, previous);
    previous = character;
  }
  return html;
}

namespace {

constexpr std::string_view kWordJoiner = "\u2060";

// What a Chinese typesetter keeps with the number before it, in both scripts, apart by blanks; the longer of two that
// share a beginning comes first.
constexpr std::string_view kUnits =
    "小时 小時 分钟 分鐘 公里 年级 年級 级 級 岁 歲 年 月 日 天 周 週 秒 分 点 點 "
    "万 萬 亿 億 元 块 塊 倍 次 个 個 条 條 件 名 位 人 星 档 檔 种 種 门 門 "
    "站 局 代 只 隻 家 套 辆 輛 层 層 号 號 成 折 份 张 張 颗 顆 届 屆 场 場 "
    "轮 輪 关 關 步 项 項 格 部 支 座 所 间 間 码 碼";

bool IsDigit(std::string_view character) { return character.size() == 1 && character[0] >= '0' && character[0] <= '9'; }

// A tag of the HTML that the window draws begins with "<" and a letter or a slash; any other "<" is a character.
std::size_t TagLength(std::string_view text) {
  if (text.size() < 2 || text[0] != '<') return 0;
  const char next = text[1];
  if (next != '/' && !std::isalpha(static_cast<unsigned char>(next))) return 0;
  const std::size_t end = text.find('>');
  // Without a closing ">" the "<" is treated as a character that is shown.
  return end == std::string_view::npos ? 0 : end + 1;
}

std::size_t EntityLength(std::string_view text) {
  constexpr std::size_t kLongest = 8;
  if (text.empty() || text[0] != '&') return 0;
  const std::size_t end = text.find(';');
  // The limit keeps an ampersand in plain text from swallowing everything up to some distant
  // semicolon. For &nbsp; the semicolon is at 5 and the length is 6.
  return end == std::string_view::npos || end > kLongest ? 0 : end + 1;
}

}  // namespace

// Works in three steps: collect the shown characters, mark in `held` those that must not begin a
// line, then copy the text with a joiner before each marked one. In 第10级 the 1 and the 级 are
// marked.
std::string WithUnbrokenRuns(std::string_view text, const std::vector<std::string>& phrases) {
  // The characters that are shown, each with where it lies in `text`, and all of them in a row.
  std::vector<std::string_view> shown;
  std::vector<std::size_t> at;
  std::vector<std::size_t> inRow;
  std::string row;
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t tag = TagLength(text.substr(i))) {
      i += tag;
      continue;
    }
    // The 1 moves the scan past a malformed byte, for which both lengths are 0.
    const std::size_t length = std::max<std::size_t>({EntityLength(text.substr(i)), Utf8Length(text.substr(i)), 1});
    shown.push_back(text.substr(i, length));
    at.push_back(i);
    inRow.push_back(row.size());
    row += shown.back();
    i += length;
  }
  // One entry more than there are characters, so that characterAt also finds the end of the row,
  // as index shown.size().
  inRow.push_back(row.size());
  // The character at `k` must stay on the line of the one before it.
  std::vector<bool> held(shown.size(), false);
  const auto hold = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k) held[k] = true;
  };
  // The character that begins at `offset` of the row, if one does.
  const auto characterAt = [&](std::size_t offset) -> std::optional<std::size_t> {
    const auto found = std::lower_bound(inRow.begin(), inRow.end(), offset);
    // An offset inside a character or an entity belongs to no beginning.
    if (found == inRow.end() || *found != offset) return std::nullopt;
    return static_cast<std::size_t>(found - inRow.begin());
  };

  for (std::size_t k = 0; k < shown.size(); ++k) {
    if (!IsDigit(shown[k])) continue;
    if (k > 0 && shown[k - 1] == "第") held[k] = true;
    if (k + 1 < shown.size() && IsDigit(shown[k + 1])) continue;
    // The last digit: hold the units that follow it, as in 3000万元.
    for (std::size_t next = k + 1; next < shown.size();) {
      const std::string_view rest = std::string_view(row).substr(inRow[next]);
      // kUnits must have exactly one blank between units: an empty piece would match anywhere,
      // `end` would equal `next` and this loop would not end.
      static const std::vector<std::string_view> units = Split(kUnits, " ");
      const auto unit = std::ranges::find_if(units, [&](std::string_view u) { return rest.starts_with(u); });
      if (unit == units.end()) break;
      // There is a value here because a unit consists of whole characters and was matched from the
      // beginning of one.
      const std::size_t end = *characterAt(inRow[next] + unit->size());
      hold(next, end);
      next = end;
    }
  }
  for (const std::string& phrase : phrases) {
    if (phrase.empty()) continue;
    for (std::size_t offset = row.find(phrase); offset != std::string::npos; offset = row.find(phrase, offset + 1)) {
      const auto first = characterAt(offset);
      const auto end = characterAt(offset + phrase.size());
      // The first character is not held, so a line may still break before the phrase. Requiring
      // both ends to fall on character boundaries keeps a phrase such as "amp" from matching
      // inside an entity.
      if (first && end) hold(*first + 1, *end);
    }
  }

  std::string unbroken;
  std::size_t copied = 0;
  for (std::size_t k = 0; k < shown.size(); ++k) {
    if (!held[k]) continue;
    // Copying runs up to the character itself, so the joiner lands after any tags that stand
    // before it.
    unbroken += text.substr(copied, at[k] - copied);
    unbroken += kWordJoiner;
    copied = at[k];
  }
  unbroken += text.substr(copied);
  return unbroken;
}

}  // namespace qianfan
