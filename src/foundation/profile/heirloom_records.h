/*
 * Holds the heirlooms as plain data: a list of treasures, each with its own list of properties.
 * The profile embeds the list as `heirloomState`, so it is saved and read as part of the profile's
 * JSON. Every struct names its members again in JSON_FIELDS, and a new member has to be added
 * there too if it is to be saved.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/record_json.h"

namespace qianfan {

enum class HeirloomPropertyType {
  None,
  TotalMoney,
  Cash,
  Health,
  Reputation,
  Room,
  GambleRate,
  CompanyEarningRate,
  RollFereRate
};
enum class HeirloomPropertyLevel { None, Copper, Silver, Gold };

struct HeirloomCurProperty {
  double value = 0;
  std::string prefix;
  std::string suffix;
  double coefficient = 0;
  HeirloomPropertyType type = HeirloomPropertyType::None;
  // Starts at None, which does not count as gold for the treasure's `iconName_HighestLv`.
  HeirloomPropertyLevel level = HeirloomPropertyLevel::None;
  bool tag_isChose = false;

  JSON_FIELDS(value, prefix, suffix, coefficient, type, level, tag_isChose)
};

struct HeirloomTreasureData {
  int ID = 0;
  std::string name;
  int cost = 0;
  std::string skillName;
  std::string skillMsg;
  std::string introduction;
  std::string iconName;
  std::string iconName_HighestLv;  // once every property is gold
  bool tag_chose = false;
  std::vector<HeirloomCurProperty> listProperty;
  bool tag_qualifyinReward = false;

  JSON_FIELDS(ID, name, cost, skillName, skillMsg, introduction, iconName, iconName_HighestLv, tag_chose, listProperty,
              tag_qualifyinReward)
};

struct TreasureList {
  std::vector<HeirloomTreasureData> listTreasureState;

  JSON_FIELDS(listTreasureState)
};

}  // namespace qianfan
