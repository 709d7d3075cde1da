#pragma once

#include <string>

namespace qianfan {

class TimeTool {
 public:
  // Seconds as "01:01:01", and from one day up as "1.01:00:00".
  static std::string TranslateTimeFormat(float time);
};

}  // namespace qianfan
