#include "family/reunion/classmates_reunion_trigger_event.h"

#include "engine/host/host.h"
#include "family/reunion/arena.h"

namespace qianfan {

void ClassmatesReunionTriggerEvent::Open(int shrinks) {
  allDescaleTimes = shrinks;
  curDescaleTime = 0;
  SetRadius(arena::kCircleDiameter / 2);
  const auto coordinate = [] { return static_cast<float>(RandomInt(-arena::kCentreRange, arena::kCentreRange)); };
  SetPosition({coordinate(), coordinate()});
}

// A target may lie on the very edge, and a runner who stands on it must count as inside.
bool ClassmatesReunionTriggerEvent::Contains(Vec2 runner) const {
  constexpr float kRunnerReach = 1;
  return arena::Distance(runner, position()) <= radius() + kRunnerReach;
}

Vec2 ClassmatesReunionTriggerEvent::UpdateCircle() {
  const bool finalCircle = ++curDescaleTime == kMostShrinks;  // it stays, and the runner makes for its middle
  if (!finalCircle) {
    SetRadius(arena::kRing * static_cast<float>(kMostShrinks - curDescaleTime));
    SetPosition(
        arena::DrawInRange(arena::kCentreRange, [this] { return arena::PointAt(position(), arena::kRing + 1); }));
  }
  float reach = radius();
  return arena::DrawInRange(arena::kTargetRange, [&] {
    if (finalCircle) reach /= 2;
    return arena::PointWithin(position(), reach);
  });
}

}  // namespace qianfan
