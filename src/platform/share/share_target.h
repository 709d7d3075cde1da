#pragma once

#include <functional>
#include <string>

namespace qianfan {

// A result whose picture can be shared. Whoever shows it fills in the steps that it has.
struct ShareTarget {
  // Lay the screen out for the picture, and back.
  std::function<void()> beforeShare{};
  std::function<void()> afterShare{};
  // Then one of these: credit the doubled talent points, or go on without.
  std::function<void()> withReward{};
  std::function<void()> withoutReward{};
};

struct ShareTargets {
  // The settlement of a life with its talent-point dialog, and that of a ranked match.
  ShareTarget gameover;
  ShareTarget qualifying;
  // Takes the talent-point dialog out of the picture.
  std::function<void()> hideTalentPoints;
  // The name of the current ranked tier's share picture.
  std::function<std::string()> tierPicture;
};

}  // namespace qianfan
