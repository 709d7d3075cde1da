/*
 * Builds outgoing messages as text and takes incoming ones apart. Outgoing bodies pass through
 * `EscapeToAscii`; incoming text is first parsed as an array of strings and, failing that, cut up
 * by its quotes and first brace.
 */
#include "engine/net/json_tools.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/base/text.h"

namespace qianfan {
namespace {

char32_t CodePointOf(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character.front());
  if (character.size() == 1) return lead;
  // The mask drops the length bits of the lead byte. For C3 A9 it is 1F: C3 leaves 3, and 3 << 6 |
  // 29 gives E9.
  char32_t point = lead & (0x7F >> character.size());
  for (const char byte : character.substr(1)) point = point << 6 | (byte & 0x3F);
  return point;
}

std::string EscapedUnit(char32_t unit) {
  std::string escape = "\\u";
  for (const int shift : {12, 8, 4, 0}) escape += "0123456789ABCDEF"[unit >> shift & 0xF];
  return escape;
}

std::string EscapedCharacter(char32_t point) {
  constexpr char32_t kFirstOfPairs = 0x10000;
  if (point < kFirstOfPairs) return EscapedUnit(point);
  // Code points from 10000 up need a surrogate pair: 1F600 becomes D83D and DE00. The low half
  // needs no subtraction, as 10000 has no bits there.
  return EscapedUnit(0xD800 + ((point - kFirstOfPairs) >> 10)) + EscapedUnit(0xDC00 + (point & 0x3FF));
}

}  // namespace

std::string JsonTools::JsonDataToJson(std::string_view funcName) { return "[\"" + std::string(funcName) + "\"]"; }

std::string JsonTools::StrToJson(std::string_view funcName, std::string_view funcValue) {
  return "[\"" + std::string(funcName) + "\"," + std::string(funcValue) + "]";
}

std::string JsonTools::EscapeToAscii(std::string_view json) {
  std::string ascii;
  bool afterBackslash = false;
  int hexDigitsLeft = 0;  // of an escape that is there already, in lower case
  for (const std::string& character : Characters(json)) {
    const char32_t point = CodePointOf(character);
    if (point < ' ' || point > '~') {
      ascii += EscapedCharacter(point);
    } else {
      // Digits of existing escapes become upper case, like those written here.
      ascii += static_cast<char>(hexDigitsLeft > 0 ? std::toupper(static_cast<int>(point)) : point);
    }
    hexDigitsLeft = afterBackslash && point == 'u' ? 4 : std::max(hexDigitsLeft - 1, 0);
    afterBackslash = !afterBackslash && point == '\\';
  }
  return ascii;
}

ServerMessage JsonTools::ReadMessage(std::string_view json) {
  const auto strings = FromJson<std::vector<std::string>>(json);
  if (strings && strings->size() >= 2) return {(*strings)[0], (*strings)[1]};
  return {GetFuncName(json), GetFuncBody(json)};
}

std::string JsonTools::GetFuncName(std::string_view json) {
  const std::vector<std::string_view> pieces = Split(json, "\"");
  // More than two pieces means that the name's closing quote was found.
  return pieces.size() > 2 ? std::string(pieces[1]) : "";
}

std::string JsonTools::GetFuncBody(std::string_view json) {
  const std::size_t start = json.find('{');
  // Drops the last character, taken to be the array's bracket: `["a",{"b":1}]` gives `{"b":1}`.
  return start == std::string_view::npos ? "" : std::string(json.substr(start, json.size() - 1 - start));
}

}  // namespace qianfan
