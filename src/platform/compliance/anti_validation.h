#pragma once

#include <string_view>

namespace qianfan::Tarn {

// Whether an identity is well formed. Whether it is true, only the service can tell.
class AntiValidation {
 public:
  static bool CheckIDCard(std::string_view number);
  // 2 to 25 Chinese characters, among which may be "·".
  static bool IsCN(std::string_view name);

 private:
  static bool CheckIDCard18(std::string_view number);
  static bool CheckIDCard15(std::string_view number);
};

}  // namespace qianfan::Tarn
