#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace qianfan {

// How a coin flies. The default distances suit a screen 1080 units wide.
struct CoinTemplate {
  float scaleMin = 1;
  float scaleMax = 1;
  // How far from the start it bursts.
  float rdPositionMin_X = -150;
  float rdPositionMax_X = 150;
  float rdPositionMin_Y = -150;
  float rdPositionMax_Y = 150;
  // The burst takes lifetime1 / (1 + lifetime1) seconds.
  float lifetime1 = 1.8f;
  // The jitter: seconds, and units a second.
  float lifetime2 = 0.9f;
  float shakeDistance = 20;
  // The seconds to the target.
  float rdLifeTime3Min = 0.5f;
  float rdLifeTime3Max = 2;
};

// The same flight on our screen of 450.
inline constexpr CoinTemplate kScreenCoin{.rdPositionMin_X = -62.5f,
                                          .rdPositionMax_X = 62.5f,
                                          .rdPositionMin_Y = -62.5f,
                                          .rdPositionMax_Y = 62.5f,
                                          .shakeDistance = 8.33f};

// A coin that bursts from its start, jitters, and flies to its target. It is hidden except in flight.
class PointToPointAni : public Component, public CoinTemplate {
 public:
  explicit PointToPointAni(Node* parent, const CoinTemplate& flight = kScreenCoin);

  void Init(Vec2 start, Vec2 target);
  // Starts a flight, with new random values.
  void Move();

  // Destroy the coin after its flight, instead of keeping it for the next.
  bool tag_test = false;
  Signal<> onArrived;

 private:
  enum class Phase { kResting, kBurst, kJitter, kHoming };

  void OnFixedStep() override;
  void Burst();
  void Jitter();
  void Home();
  void Enter(Phase phase);

  Vec2 startPoint;
  Vec2 randomPoint;
  Vec2 targetPoint;
  float lifetime3 = 0;
  Phase phase_ = Phase::kResting;
  float progress_ = 0;  // through the phase, from 0 to 1
};

}  // namespace qianfan
