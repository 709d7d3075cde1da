#pragma once

#include "online/ranked/qualifying_tables.h"

namespace qianfan {

// For a winner with many times the fortune of the second.
struct WinnerBonus {
  Money times;
  int points;
  const char* wordsKey;
};

// How a match was scored.
struct MatchResult {
  // The floor of the tier has limited the loss to `point`.
  void ActBigLvProtect(int point) {
    tag_bigLvProtect = true;
    bigLvProtectPoint = -point;
  }

  // Before the match, with the entry points returned.
  const QualifyingSmallLevel* formerSmallLv = nullptr;
  int formerIntegral = 0;

  QualifyingRankingData curRank;
  const WinnerBonus* bonus = nullptr;
  bool tag_bigLvProtect = false;
  int bigLvProtectPoint = 0;
  bool tag_nextLv = false;  // promoted by exactly one grade
};

}  // namespace qianfan
