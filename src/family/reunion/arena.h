#pragma once

#include <functional>

#include "engine/scene/node.h"

// The geometry of the reunion's race, in the arena's own units, with its centre at 0.
namespace qianfan::arena {

inline constexpr float kSide = 900;
inline constexpr float kRunnerSize = 72;
inline constexpr float kCircleDiameter = 666;
// By which the circle's radius shrinks.
inline constexpr float kRing = kCircleDiameter / 2 / 5;

// How far from the middle, along each axis, things may lie.
inline constexpr int kCentreRange = 292;  // 65 % of the way to the edge
inline constexpr int kTargetRange = 405;  // 90 %
inline constexpr int kRunnerRange = static_cast<int>((kSide - kRunnerSize) / 2);

float Distance(Vec2 a, Vec2 b);
// Stops at the goal.
Vec2 MoveTowards(Vec2 from, Vec2 goal, float step);

// Random points at, and within, a distance from a centre.
Vec2 PointAt(Vec2 centre, float distance);
Vec2 PointWithin(Vec2 centre, float radius);
// Draws until a point lies in range. Some circles leave no room for one: the last try is then moved into range.
Vec2 DrawInRange(int range, const std::function<Vec2()>& draw);

}  // namespace qianfan::arena
