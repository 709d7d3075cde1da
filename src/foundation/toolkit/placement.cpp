#include "foundation/toolkit/placement.h"

#include <utility>

#include "engine/scene/scene.h"

namespace qianfan {

MatchPos::MatchPos(Node* parent, std::string name, const Node& reference)
    : Component(parent, std::move(name)), rf(reference) {}

void MatchPos::OnFrame(float /*seconds*/) {
  constexpr float kGap = 10;
  const float offset_X = size().x / 2 + rf.size().x / 2 + kGap;
  SetPosition({rf.position().x + offset_X, rf.position().y});
}

void AdaptDevice::OnFirstFrame() {
  const Vec2 screen = scene().root().size();
  const bool isNeedAdapt = screen.y > 2 * screen.x;
  if (!isNeedAdapt) return;
  if (sizeModel) {
    SetSize({size().x - offset.x, size().y - offset.y});
    // Moving the centre by half of what was cut off keeps the far edge where it was.
    offset = {offset.x / 2 + sizeOffset.x, offset.y / 2 + sizeOffset.y};
  }
  if (positionModel) SetPosition({position().x - offset.x, position().y + offset.y});
}

}  // namespace qianfan
