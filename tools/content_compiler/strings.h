#pragma once

#include <charconv>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qianfan::content {

using NameSet = std::set<std::string, std::less<>>;

// Keeps empty parts. With `max_parts`, the last part takes the rest, separators included.
std::vector<std::string> Split(std::string_view text, char separator, size_t max_parts = std::string_view::npos);

// The runs of characters between blanks.
std::vector<std::string> Words(std::string_view text);

bool IsDigits(std::string_view text);
bool IsHexDigits(std::string_view text);
bool IsAscii(std::string_view text);
bool IsUtf8(std::string_view text);

inline bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Letters, digits and underscores only, and at least one.
bool IsName(std::string_view text);

// The whole of `text` as a decimal number that fits `Number`.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  if (text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Appends the low `bytes` bytes of `value`, least significant first.
void AppendLittleEndian(std::string& out, size_t value, int bytes);

}  // namespace qianfan::content
