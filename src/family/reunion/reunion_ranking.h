#pragma once

#include <array>
#include <optional>
#include <string>

#include "family/reunion/reunion_tables.h"

namespace qianfan {

inline constexpr int kClassmates = 100;
// The worst rank that gets into each of the circles, and then first place.
inline constexpr std::array kCircleRanks{85, 65, 45, 25, 5, 1};

// How many of those a rank reaches: from 0, for one who stays outside, to 6 for the winner.
int CirclesReached(int rank);

// Ranks the player among the classmates, who grow richer, more famous and more frail with every decade.
class ReunionRanking {
 public:
  // Takes the curves from the base parameters.
  void SetParam();

  // 1 is the best. Nothing for a kind that compares nothing.
  std::optional<int> Rank(ClassmatesReunionSort sort) const;
  // What it takes to get into a circle, as it is shown.
  std::string ContourLine(ClassmatesReunionSort sort, int circle) const;
  // What the classmates talk about: "health", or the name of the player's best car.
  static std::string Subject(ClassmatesReunionSort sort);

 private:
  // Each rank takes `D` times as much as the one below, counted from `B` in units of `A`.
  struct GrowthCurve {
    float A = 0, B = 0, C = 0, D = 0, E = 0;

    float Base() const;
    int RankOf(float value) const;
    std::int64_t ValueFor(int rank) const;
  };
  // Each rank differs from the next by `A` health, counted from `B`.
  struct HealthLine {
    float A = 0, B = 0, C = 0, D = 0, E = 0;

    int RankOf(int health) const;
    std::int64_t ValueFor(int rank) const;
  };

  GrowthCurve totalMoney_;
  GrowthCurve reputation_;
  HealthLine health_;
};

}  // namespace qianfan
