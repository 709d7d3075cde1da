#pragma once

#include <string_view>

namespace qianfan {

class PublicTools {
 public:
  // Three dotted integers.
  static bool IsVersion(std::string_view text);
  // Whether the local version is the older one. False unless both are three dotted integers.
  static bool CheckVersion(std::string_view localVersion, std::string_view netVersion);
};

}  // namespace qianfan
