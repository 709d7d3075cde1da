/*
 * Plays out a race whose result is already known. Open sets up the circle and the first target;
 * from then on OnFrame moves the runner and lowers the count of survivors, while OnFixedStep
 * watches for the runner to enter the circle and shrinks it, which sets the next target. When the
 * shrinks that the rank allows are used up, the current target becomes the last one, and arriving
 * there reports back to the controller.
 */
#include "family/reunion/classmates_reunion_point_run.h"

#include <algorithm>
#include <cmath>

#include "engine/base/numbers.h"
#include "family/reunion/arena.h"
#include "family/reunion/classmates_reunion_controller.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

constexpr float kClearance = 15;  // from the arena's corner at the start, and from a circle that is not reached

}  // namespace

ClassmatesReunionPointRun::ClassmatesReunionPointRun(ClassmatesReunionController* reunion,
                                                     ClassmatesReunionTriggerEvent& circle)
    : Component(reunion, "tfRunPoint"),
      m_ClassmatesReunionController(*reunion),
      m_ClassmatesReunionTriggerEvent(circle) {
  SetSize({arena::kRunnerSize, arena::kRunnerSize});
}

void ClassmatesReunionPointRun::Open(int rank) {
  ClassmatesReunionTriggerEvent& circle = m_ClassmatesReunionTriggerEvent;
  rank_ = rank;
  tag_RunOver = false;
  tag_LastCircle = false;
  // First place is the sixth circle rank but has no shrink of its own, so ranks 1 to 5 all run
  // through the same five. The circle must open before its counters are read below.
  circle.Open(std::min(CirclesReached(rank), ClassmatesReunionTriggerEvent::kMostShrinks));

  curSurvivor = kClassmates;
  // Rank 20 gets 4 shrinks and so 5 stages, which makes its 80 dropouts 16 a stage.
  avgSurvivorInterval = static_cast<float>(kClassmates - rank) / static_cast<float>(circle.allDescaleTimes + 1);
  eachSurvivorInterval = curSurvivorInterval = avgSurvivorInterval / descaleTime;
  txSurvivor.SetText(Tr("tx_code_Survivor") + " " + ToText(kClassmates));
  txContourLine.SetText(m_ClassmatesReunionController.GetContourLineValue());
  PlaceAtStart();
}

void ClassmatesReunionPointRun::PlaceAtStart() {
  const ClassmatesReunionTriggerEvent& circle = m_ClassmatesReunionTriggerEvent;
  const Vec2 centre = circle.position();
  const auto start = static_cast<float>(RoundToInt(std::hypot(arena::kSide / 2, arena::kSide / 2) - kClearance));
  SetPosition(arena::DrawInRange(arena::kRunnerRange, [&] { return arena::PointAt(centre, start); }));

  // A rank worse than 85 enters no circle: the runner stops 15 units short of the edge and the
  // race ends there.
  if (!circle.shrinksLeft()) {
    return RunLastStretch(arena::Distance(position(), centre) - circle.radius() - kClearance, descaleTime);
  }
  // For 1 to 5 shrinks this is 20 to 286.4 units, less than the opening radius of 333, so the way
  // there leads into the circle.
  const float fromCentre = arena::kRing * static_cast<float>(circle.allDescaleTimes - 1) + 20;
  RunTo(arena::DrawInRange(arena::kTargetRange, [&] { return arena::PointAt(centre, fromCentre); }));
}

void ClassmatesReunionPointRun::RunTo(Vec2 target) {
  objRunTarget = target;
  // Every such target is 5 seconds away, however far it lies.
  speed = arena::Distance(position(), target) / descaleTime;
  slack_ = 2;
}

// Straight towards the circle's centre.
void ClassmatesReunionPointRun::RunLastStretch(float distance, float seconds) {
  // MoveTowards would turn a negative distance into a step backwards.
  distance = std::max(distance, 0.0f);
  objRunTarget = arena::MoveTowards(position(), m_ClassmatesReunionTriggerEvent.position(), distance);
  speed = distance / seconds;
  // The last step may be only 3 units long, and the usual slack of 2 would cut off most of it.
  slack_ = 0.01f;
  tag_LastCircle = true;
}

void ClassmatesReunionPointRun::OnFrame(float seconds) {
  if (tag_RunOver) return;
  if (arena::Distance(position(), objRunTarget) > slack_) {
    CountSurvivors(seconds);
    return SetPosition(arena::MoveTowards(position(), objRunTarget, speed * seconds));
  }
  SetPosition(objRunTarget);
  if (tag_LastCircle) Finish();
}

void ClassmatesReunionPointRun::OnFixedStep() {
  const ClassmatesReunionTriggerEvent& circle = m_ClassmatesReunionTriggerEvent;
  if (!tag_RunOver && circle.shrinksLeft() && circle.Contains(position())) Shrink();
}

void ClassmatesReunionPointRun::Shrink() {
  ClassmatesReunionTriggerEvent& circle = m_ClassmatesReunionTriggerEvent;
  // The flag goes in first, because UpdateCircle may move the centre.
  circle.AddPoint();
  RunTo(circle.UpdateCircle());
  const bool finalist = circle.curDescaleTime == ClassmatesReunionTriggerEvent::kMostShrinks;
  if (!finalist) txContourLine.SetText(m_ClassmatesReunionController.GetContourLineValue());

  if (circle.shrinksLeft()) {
    eachSurvivorInterval = (curSurvivorInterval + avgSurvivorInterval) / descaleTime;
    curSurvivorInterval = avgSurvivorInterval;
    return;
  }
  tag_LastCircle = true;
  // A finalist has the full 5 seconds to reach the target, anyone else 3 units at 10 a second, or
  // 0.3 seconds. The remaining dropouts are spread over that time, so that the count nears the
  // rank as the runner stops.
  const float secondsLeft = finalist ? descaleTime : lastDist / speed_CurLastDist;
  if (!finalist) RunLastStretch(lastDist, secondsLeft);
  eachSurvivorInterval = (curSurvivor - static_cast<float>(rank_)) / secondsLeft;
}

void ClassmatesReunionPointRun::CountSurvivors(float seconds) {
  curSurvivorInterval -= eachSurvivorInterval * seconds;
  curSurvivor -= eachSurvivorInterval * seconds;
  ShowSurvivors(std::clamp(RoundToInt(curSurvivor), rank_, kClassmates));  // a long frame may overshoot
}

void ClassmatesReunionPointRun::ShowSurvivors(int count) { txSurvivor.SetText(Tr("tx_code_Survivor") + ToText(count)); }

// The frame that arrives does not count survivors, so the exact rank is set here. With the flag
// up, later frames return early and the reward is paid once for each race.
void ClassmatesReunionPointRun::Finish() {
  tag_RunOver = true;
  ShowSurvivors(rank_);
  m_ClassmatesReunionController.ShowRankMsg();
}

}  // namespace qianfan
