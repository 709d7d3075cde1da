#pragma once

#include "engine/scene/component.h"

namespace qianfan {

// Keeps the idle screen and its panels up to date. It lies on that screen, so it costs nothing while that is closed.
class OnHookUpdateUI : public Component {
 public:
  explicit OnHookUpdateUI(Node* screen) : Component(screen, "OnHookUpdateUI") {}

 private:
  void OnActivate() override;
  void StartUpdate();
};

}  // namespace qianfan
