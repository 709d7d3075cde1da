#pragma once

#include <string>

#include "foundation/profile/heirloom_records.h"

namespace qianfan {

// One kind of property that strengthening may give.
struct HeirloomPropertyData {
  // Of the integer roll; the maximum itself is never rolled.
  struct Range {
    int min = 0;
    int max = 0;
  };

  int ID = 0;
  HeirloomPropertyType type = HeirloomPropertyType::None;
  std::string introduction;
  Range copper;
  Range silver;
  Range gold;
  std::string prefix;
  std::string suffix;
  int weight = 0;
  double coefficient = 0;  // turns the roll into the value
};

// The price of one more property. The rows are read by their position, not by `level`.
struct HeirloomStrengthenCostData {
  int ID = 0;
  int level = 0;
  int talentCost = 0;
  int diamondCost = 0;
};

// One of the things that the idler's heirloom may give.
struct HeirloomIdleAboutItemWeightData {
  int ID = 0;
  std::string name;
  int relationID = 0;  // of the car, house or industry
  float weight = 0;
};

// Also brings the texts and pictures of the owned heirlooms up to date.
void LoadHeirloomTreasureData();
void LoadHeirloomPropertyData();
void LoadHeirloomStrengthenCostData();
void LoadHeirloomIdleAboutItemWeightData();

}  // namespace qianfan
