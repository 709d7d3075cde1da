#pragma once

#include <string_view>

namespace qianfan {

class GlobalTool {
 public:
  // Marks a place in the game that is worth counting. No service is connected to it, so nothing is recorded.
  static void WritePoint(std::string_view /*pointId*/) {}
};

}  // namespace qianfan
