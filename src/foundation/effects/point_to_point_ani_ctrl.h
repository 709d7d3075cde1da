#pragma once

#include "engine/scene/widgets.h"
#include "foundation/effects/point_to_point_ani.h"

namespace qianfan {

// Throws handfuls of coins from p1 to p2.
class PointToPointAniCtrl : public Component {
 public:
  using Component::Component;

  void Move();

  int createCount = 5;
  Vec2 p1;
  Vec2 p2;
  CoinTemplate PreCoin = kScreenCoin;
  // Those in flight.
  ui::List<PointToPointAni> coins{this, "coins"};
};

}  // namespace qianfan
