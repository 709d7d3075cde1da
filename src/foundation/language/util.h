#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qianfan {

class Util {
 public:
  // Shorthands for MultiLanguageCtrl's GetText and GetImg.
  static std::string ToLanguageText(std::string_view str);
  static std::string ToLanguageImg(std::string_view str);

  // Reads \n, \t, \r and \uXXXX; a backslash before any other character gives that character. Nothing when the text
  // ends in a lone backslash or a \u lacks its four digits.
  static std::optional<std::string> TryUnescape(std::string_view str);
  // The same, but a text that cannot be unescaped stays as it is.
  static std::string ToUnescape(std::string_view str);
};

}  // namespace qianfan
