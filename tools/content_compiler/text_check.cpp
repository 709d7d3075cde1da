#include "content_compiler/text_check.h"

#include <algorithm>
#include <optional>

#include "content_compiler/strings.h"

namespace qianfan::content {

namespace {

// The argument that a placeholder stands for, given what lies between its braces.
std::optional<int> PlaceholderIndex(std::string_view inside) {
  const std::string_view index = inside.substr(0, inside.find(':'));
  if (!IsDigits(index) || index.size() > 2) return std::nullopt;
  if (inside.ends_with(':') || !IsAscii(inside) || inside.find('{') != std::string_view::npos) return std::nullopt;
  return ParseNumber<int>(index);
}

}  // namespace

int CheckPlaceholders(std::string_view text, const Place& place, Diagnostics& diagnostics) {
  int arguments = 0;
  for (size_t at = text.find_first_of("{}"); at != std::string_view::npos; at = text.find_first_of("{}", at + 1)) {
    if (at + 1 < text.size() && text[at + 1] == text[at]) {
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
  for (size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at + 2)) {
    const std::string_view rest = text.substr(at + 1);
    if (rest.starts_with('n') || rest.starts_with('t') || rest.starts_with('\\')) continue;
    if (rest.starts_with('u') && rest.size() >= 5 && IsHexDigits(rest.substr(1, 4))) continue;
    diagnostics.Error(place, "malformed escape in '{}'", text);
    return;
  }
}

}  // namespace qianfan::content
