#pragma once

#include <cstdint>

#include "progression/challenge/challenge_item.h"

namespace qianfan {

// How a duel comes out.
struct Duel {
  struct Side {
    std::int64_t value = 0;
    double fill = 0;  // of its bar: the winner's is full
  };

  Side boss;
  Side player;
  bool tag_playerWinOrLost = false;  // the player wins
  bool tag_otherPronounce = false;   // the values count 亿
};

// Draws the boss's value and holds the player's against it. A tie is the player's.
Duel CompareValue(const ChallengeItem& boss);

}  // namespace qianfan
