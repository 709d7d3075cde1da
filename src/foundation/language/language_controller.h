#pragma once

#include <string>
#include <string_view>

#include "engine/base/format.h"

namespace qianfan {

class LanguageController {
 public:
  // The text of a "tx_code_" or "tx_ui_" key. A key without a text is logged and shown as it is.
  static std::string GetText(std::string_view key);
};

// The text of a key with its placeholders filled. The content compiler checks the key and the number of arguments.
template <class... Args>
std::string Tr(std::string_view key, const Args&... args) {
  return Format(LanguageController::GetText(key), args...);
}

}  // namespace qianfan
