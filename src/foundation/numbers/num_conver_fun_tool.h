#pragma once

#include <cstdint>
#include <string>

namespace qianfan {

// Money in Chinese units, with at most one decimal, which is cut and never rounded: 19,999 is 1.9万.
class NumConverFunTool {
 public:
  // Plain digits below one `unit`, and for a unit that has no word.
  static std::string UnitConver(std::int64_t count, std::int64_t unit);
  // Grouped digits below `minCount`.
  static std::string UnitConverM(double count, std::int64_t minCount, std::int64_t unit);
  // In 万 from ten thousand, in 亿 from a hundred million.
  static std::string UnitConverMOB(double count);
};

}  // namespace qianfan
