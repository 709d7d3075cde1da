#pragma once

#include <cstdint>
#include <string>

#include "engine/base/numbers.h"
#include "engine/base/ordered_map.h"

namespace qianfan {

// The table "BaseList_data", as read and as typed fields. The fields stand in the order of their keys, 1001 to 1034.
struct BaseParameters {
  // Fills the fields from `Base_Datas`, as far as the first cell that is missing or unreadable.
  void InitBaseData();

  OrderedMap<int, std::string> Base_Datas;

  Money gamblingN = 0;      // the casino's first stake
  float gamblingP = 0;      // by which each bet multiplies it
  float gamblingRate = 0;   // the chance to win, in percent
  double gamblingWinP = 0;  // the payout, in stakes
  Money appointN = 0;       // the partner lottery's first price
  float appointP = 0;       // by which each draw multiplies it
  Money rewardForWatchMovie = 0;
  int sealShopItemAddReputation = 0;
  int hasIndustryAddReputation = 0;  // for each year in which an industry is held
  std::int64_t scienceTreeReputation = 0;
  int classmatesReunionReward = 0;

  // The reunion's rankings by wealth, reputation and health
  float classmatesParamForTotalMoney_A = 0, classmatesParamForTotalMoney_B = 0, classmatesParamForTotalMoney_C = 0,
        classmatesParamForTotalMoney_D = 0, classmatesParamForTotalMoney_E = 0;
  float classmatesParamForReputation_A = 0, classmatesParamForReputation_B = 0, classmatesParamForReputation_C = 0,
        classmatesParamForReputation_D = 0, classmatesParamForReputation_E = 0;
  float classmatesParamForHealth_A = 0, classmatesParamForHealth_B = 0, classmatesParamForHealth_C = 0,
        classmatesParamForHealth_D = 0, classmatesParamForHealth_E = 0;

  // The weights of the grades when an heirloom is strengthened
  int heirloom_rollCopper = 0;
  int heirloom_rollSilver = 0;
  int heirloom_rollGold = 0;

  // All but the coefficient are the chances of heirloom skills, in percent.
  float heirloom_treasureTimeRate = 0;
  float heirloom_goodLuckResurgence = 0;
  std::int64_t FTradeCompetitionCoefficient = 0;
  float heirloom_treasureIdleAboutRate = 0;
  float heirloom_treasureRagingStormRate = 0;
};

}  // namespace qianfan
