/*
 * Splits C++ or QML source into words, string literals and single-character symbols, dropping
 * whitespace and comments. Tokenize makes one pass over the code, and each branch moves `at` past
 * what it has consumed. The tokens are views, so the code must outlive them. A comment or literal
 * that is never closed ends at the end of the code or line instead of failing.
 */
#include "content_compiler/code_tokens.h"

#include <algorithm>
#include <string>

#include "content_compiler/strings.h"

namespace qianfan::content {

namespace {

// Where `text` next begins, or the end of the code.
size_t FindOrEnd(std::string_view code, std::string_view text, size_t from) {
  // A failed find gives npos, the largest size_t, so the minimum turns it into the code's size.
  return std::min(code.find(text, from), code.size());
}

// A quote that is never closed (in a regular expression, say) reaches only to the end of its line.
size_t FindClosingQuote(std::string_view code, size_t opening) {
  const char quote = code[opening];
  size_t at = opening + 1;
  while (at < code.size() && code[at] != quote && (code[at] != '\n' || quote == '`')) at += code[at] == '\\' ? 2 : 1;
  // A backslash as the last character steps two places, past the end of the code; the minimum
  // brings that back into range.
  return std::min(at, code.size());
}

size_t FindEndOfWord(std::string_view code, size_t start) {
  // An apostrophe joins only a word that starts with a digit; after any other word it opens a
  // literal.
  const bool is_number = code[start] >= '0' && code[start] <= '9';
  const char* at = code.data() + start;
  const char* const end = code.data() + code.size();
  while (at != end && (IsNameCharacter(*at) || (is_number && *at == '\''))) ++at;  // 100'000
  return static_cast<size_t>(at - code.data());
}

}  // namespace

std::vector<CodeToken> Tokenize(std::string_view code, CodeLanguage language) {
  using Kind = CodeToken::Kind;
  std::vector<CodeToken> tokens;
  const size_t size = code.size();
  for (size_t at = 0; at < size;) {
    const char c = code[at];
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      ++at;
    } else if (c == '/' && code.substr(at, 2) == "//") {
      at = FindOrEnd(code, "\n", at);
    } else if (c == '/' && code.substr(at, 2) == "/*") {
      at = FindOrEnd(code, "*/", at + 2) + 2;
    } else if (c == 'R' && language == CodeLanguage::kCpp && code.substr(at, 2) == "R\"") {
      const size_t opening = FindOrEnd(code, "(", at);
      // For R"sql(a)sql" the terminator is )sql" and the token is a, so quotes inside a raw string
      // do not end it.
      const std::string terminator = ')' + std::string(code.substr(at + 2, opening - at - 2)) + '"';
      const size_t closing = FindOrEnd(code, terminator, opening);
      if (closing < size) tokens.push_back({Kind::kString, code.substr(opening + 1, closing - opening - 1)});
      at = closing + terminator.size();
    } else if (c == '"' || c == '\'' || c == '`') {
      const size_t closing = FindClosingQuote(code, at);
      tokens.push_back({Kind::kString, code.substr(at + 1, closing - at - 1)});
      at = closing + 1;
    } else if (IsNameCharacter(c)) {
      const size_t end = FindEndOfWord(code, at);
      tokens.push_back({Kind::kWord, code.substr(at, end - at)});
      at = end;
    } else {
      tokens.push_back({Kind::kSymbol, code.substr(at++, 1)});
    }
  }
  return tokens;
}

}  // namespace qianfan::content
