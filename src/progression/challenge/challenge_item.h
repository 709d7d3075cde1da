#pragma once

#include <cstdint>
#include <string>

namespace qianfan {

// What a boss compares.
enum class ChallengeSort {
  None,
  TotalMoney,
  Room,
  HouseValue,
  CompanyEarning,
  CompanyAsset,
  Reputation,
  BallTeamRank,
  BoxOfficeRank
};

// Sums of money are compared in whole units of this size.
inline constexpr std::int64_t kChallengeMoneyUnit = 100'000'000;

// One boss.
struct ChallengeItem {
  std::string iconName() const { return "challenge_boss_" + std::to_string(ID); }

  int ID = 0;
  std::string name;
  std::string sort;  // what the player is told is compared
  ChallengeSort sortEnum = ChallengeSort::None;
  // The boss's value is drawn from these, both included.
  std::int64_t min = 0;
  std::int64_t max = 0;
  std::string word;
};

// Needs the texts: an amount may be written with the word for 10^8.
void LoadChallengeData();

}  // namespace qianfan
