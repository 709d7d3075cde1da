/*
 * Splits, classifies and encodes byte strings for the content checks, keeping no state between
 * calls.
 */
#include "content_compiler/strings.h"

#include <algorithm>

namespace qianfan::content {

std::vector<std::string> Split(std::string_view text, char separator, size_t max_parts) {
  std::vector<std::string> parts;
  // One slot is kept for the rest: "a:b:c" with max_parts 2 gives "a" and "b:c". The result has at
  // least one part, even for empty text.
  while (parts.size() + 1 < max_parts) {
    const size_t cut = text.find(separator);
    if (cut == std::string_view::npos) break;
    parts.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut + 1);
  }
  parts.emplace_back(text);
  return parts;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words = Split(text, ' ');
  std::erase(words, "");
  return words;
}

bool IsDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsHexDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

bool IsUtf8(std::string_view text) {
  int continuations_due = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool is_continuation = (byte & 0xC0) == 0x80;
    // A continuation byte must come exactly when one is due; this catches both a stray one and a
    // sequence cut short by the next character.
    if (is_continuation != (continuations_due > 0)) return false;
    if (is_continuation) {
      --continuations_due;
    } else if (byte >= 0x80) {
      // 0xC0 and 0xC1 could only begin overlong forms, and a lead above 0xF4 would pass U+10FFFF.
      if (byte < 0xC2 || byte > 0xF4) return false;
      continuations_due = byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
    }
  }
  return continuations_due == 0;
}

bool IsName(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsNameCharacter); }

void AppendLittleEndian(std::string& out, size_t value, int bytes) {
  // The value 0x0102 in two bytes is appended as 02 01.
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace qianfan::content
