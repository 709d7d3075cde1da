#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/numbers.h"

namespace qianfan {

// What the lives of a run came to. Unlike a policy, it looks behind the screens.
class Tally {
 public:
  // While a life is running, and once at its settlement.
  void NoteLife();
  void NoteSettlement(Money wealth, bool ranked);

  int lives() const { return static_cast<int>(wealths.size()); }
  // The lower quartile, the median and the upper quartile.
  std::array<Money, 3> Quartiles() const;
  int LivesThatReached(Money wealth) const;

  // What each life ended with, and the most that it had.
  std::vector<Money> wealths;
  std::vector<Money> peaks;
  // The life whose points paid for it; 0 if it was so from the start.
  std::optional<int> lifeOfLevel12;
  std::optional<int> lifeOfLevel20;
  std::optional<int> lifeOfEverything;
  // By tier, from 1: how often each place was taken. The ninth is leaving early.
  std::map<int, std::array<int, 9>> placings;
  std::optional<long> kilobytesAfterTenLives;

 private:
  int tier_ = 0;
};

// The resident memory of this process.
long ResidentKilobytes();

}  // namespace qianfan
