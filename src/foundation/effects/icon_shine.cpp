#include "foundation/effects/icon_shine.h"

#include <algorithm>
#include <cmath>

namespace qianfan {

void IconShine::OnFrame(float seconds) {
  if (curDelayTime < delay) {
    curDelayTime += seconds;
    return;
  }
  // A tenth of a unit, on a sweep of about a hundred.
  constexpr float kCloseEnough = 0.001f;
  const float along = position().x;
  const bool arrived = 1 - along <= kCloseEnough;
  SetPosition({arrived ? 0 : std::lerp(along, 1.0f, std::min(speed * seconds, 1.0f)), 0});
}

void IconShine::OnDeactivate() {
  SetPosition({});
  curDelayTime = 0;
}

}  // namespace qianfan
