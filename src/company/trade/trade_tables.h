#pragma once

#include <cstdint>
#include <string>

#include "engine/base/numbers.h"

namespace qianfan {

enum class AreaType { None, NorthAmerica, SouthAmerica, European, Africa, MiddleEast, Asia, SoutheastAsia, Australia };

struct BBC_FTradeAreaData {
  AreaType areaType = AreaType::None;
  int ID = 0;
  std::string name;
  float upRate_default = 0;  // its growth in percent,
  int upRate_min = 0;        // and the range of that rate's yearly change
  int upRate_max = 0;
  // The size of its market is the product of these two.
  Money marketShare_default = 0;
  std::int64_t marketShare_coefficient = 0;
  int competition_default = 0;
};

// The share of a market that moves to one that grows faster by at least so much. The rows descend.
struct BBC_FTradeAssetStreamData {
  int ID = 0;
  double upRateDifference = 0;
  double assetOutRate = 0;
};

// What is said of a market that has changed by at least `money`. The rows ascend.
struct BBC_FTradeMarketShareChangeRemark {
  int ID = 0;
  Money money_default = 0;
  std::int64_t money_coefficient = 0;
  std::string remark;
  Money money = 0;
};

void LoadFTradeAreaData();
void LoadFTradeAssetStreamData();
void LoadFTradeRemarkData();

}  // namespace qianfan
