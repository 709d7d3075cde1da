/*
 * Launches createCount coins from p1 to p2, each of which leaves the list when it lands.
 */
#include "foundation/effects/point_to_point_ani_ctrl.h"

namespace qianfan {

void PointToPointAniCtrl::Move() {
  for (int i = 0; i < createCount; ++i) {
    PointToPointAni& coin = coins.Add(PreCoin);
    coin.tag_test = true;
    coin.onArrived.Add([this, &coin] { coins.Remove(coin); });
    coin.Init(p1, p2);
    coin.Move();
  }
}

}  // namespace qianfan
