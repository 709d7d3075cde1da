/*
 * Moves and places points for the race: a step along a straight line, and random points around a
 * centre, redrawn until they fit a square.
 */
#include "family/reunion/arena.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/host/host.h"

namespace qianfan::arena {

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

Vec2 MoveTowards(Vec2 from, Vec2 goal, float step) {
  const float distance = Distance(from, goal);
  // Also catches a distance of 0, which would otherwise be divided by below.
  if (distance <= step) return goal;
  return {std::lerp(from.x, goal.x, step / distance), std::lerp(from.y, goal.y, step / distance)};
}

Vec2 PointAt(Vec2 centre, float distance) {
  const float angle = RandomReal(0, 2 * std::numbers::pi_v<float>);
  return {centre.x + distance * std::cos(angle), centre.y + distance * std::sin(angle)};
}

// Without the square root, half the points would crowd into the inner half of the radius, which is
// a quarter of the area.
Vec2 PointWithin(Vec2 centre, float radius) { return PointAt(centre, radius * std::sqrt(RandomReal(0, 1))); }

Vec2 DrawInRange(int range, const std::function<Vec2()>& draw) {
  constexpr int kMostTries = 1'000;
  const auto limit = static_cast<float>(range);
  for (int tries = 1;; ++tries) {
    const Vec2 drawn = draw();
    const Vec2 inRange{std::clamp(drawn.x, -limit, limit), std::clamp(drawn.y, -limit, limit)};
    if (drawn == inRange || tries == kMostTries) return inRange;
  }
}

}  // namespace qianfan::arena
