#pragma once

#include "engine/scene/component.h"

namespace qianfan {

// A gleam that sweeps across an icon again and again, slowing as it goes. `position().x` runs from 0 to 1.
class IconShine : public Component {
 public:
  using Component::Component;

  // Seconds from each activation to the first sweep. There is no pause between sweeps.
  float delay = 0;
  // The part of the remaining way that it covers in a second.
  float speed = 3;

 private:
  void OnFrame(float seconds) override;
  void OnDeactivate() override;

  float curDelayTime = 0;
};

}  // namespace qianfan
