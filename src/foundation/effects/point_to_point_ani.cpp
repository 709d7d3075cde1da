/*
 * Flies a coin through burst, jitter and homing, one fixed step at a time. Init stores the end
 * points, Move draws the random values and starts the burst, and OnFixedStep runs the method of
 * the current phase, which enters the next phase once progress_ reaches 1. Init must come before
 * Move, because the flight is built from the stored points.
 */
#include "foundation/effects/point_to_point_ani.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/host/host.h"

namespace qianfan {
namespace {

Vec2 PointBetween(Vec2 from, Vec2 to, float progress) {
  // The last step of a phase usually overshoots 1, and lerp would carry the coin past its end
  // point.
  const float part = std::min(progress, 1.0f);
  return {std::lerp(from.x, to.x, part), std::lerp(from.y, to.y, part)};
}

}  // namespace

PointToPointAni::PointToPointAni(Node* parent, const CoinTemplate& flight)
    : Component(parent, "coin", kHidden), CoinTemplate(flight) {}

void PointToPointAni::Init(Vec2 start, Vec2 target) {
  startPoint = start;
  targetPoint = target;
  SetPosition(start);
  Hide();
}

void PointToPointAni::Move() {
  const float size = RandomReal(scaleMin, scaleMax);
  SetScale({size, size});
  lifetime3 = RandomReal(rdLifeTime3Min, rdLifeTime3Max);
  randomPoint.x = startPoint.x + RandomReal(rdPositionMin_X, rdPositionMax_X);
  randomPoint.y = startPoint.y + RandomReal(rdPositionMin_Y, rdPositionMax_Y);
  SetPosition(startPoint);
  // A coin that is still bursting carries on from the progress that it has made.
  if (phase_ != Phase::kBurst) Enter(Phase::kBurst);
  Show();
}

void PointToPointAni::Enter(Phase phase) {
  phase_ = phase;
  progress_ = 0;
}

void PointToPointAni::OnFixedStep() {
  switch (phase_) {
    case Phase::kBurst:
      return Burst();
    case Phase::kJitter:
      return Jitter();
    case Phase::kHoming:
      return Home();
    case Phase::kResting:
      return;
  }
}

void PointToPointAni::Burst() {
  progress_ += kFixedStep;
  // With the default lifetime1 of 1.8 both additions make the burst last 1.8 / 2.8, or about 0.64
  // seconds.
  progress_ += kFixedStep / lifetime1;
  SetPosition(PointBetween(startPoint, randomPoint, progress_));
  if (progress_ >= 1) Enter(Phase::kJitter);
}

void PointToPointAni::Jitter() {
  constexpr std::array<Vec2, 4> kDirections{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
  const Vec2 direction = kDirections.at(RandomIndex(kDirections.size()));
  const float distance = shakeDistance * kFixedStep;
  progress_ += kFixedStep / lifetime2;
  SetPosition({position().x + direction.x * distance, position().y + direction.y * distance});
  if (progress_ >= 1) Enter(Phase::kHoming);
}

void PointToPointAni::Home() {
  progress_ += kFixedStep / lifetime3;
  SetPosition(PointBetween(randomPoint, targetPoint, progress_));
  if (progress_ < 1) return;
  Enter(Phase::kResting);
  Hide();
  if (tag_test) Destroy();
  // Raised last, because a listener may call Move, and a later Enter or Hide would cancel that new
  // flight.
  onArrived.Raise();
}

}  // namespace qianfan
