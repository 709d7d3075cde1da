#pragma once

#include <string_view>
#include <vector>

namespace qianfan::content {

enum class CodeLanguage { kCpp, kQml };

struct CodeToken {
  enum class Kind { kWord, kString, kSymbol };

  Kind kind;
  std::string_view text;  // a view into the code; of a string, without its quotes

  bool Is(std::string_view word_or_symbol) const { return kind != Kind::kString && text == word_or_symbol; }
};

// Just enough of a lexer to tell literals from comments and to count the arguments of a call.
std::vector<CodeToken> Tokenize(std::string_view code, CodeLanguage language);

}  // namespace qianfan::content
