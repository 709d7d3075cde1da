#pragma once

#include <string>

#include "engine/scene/surface.h"
#include "engine/scene/widgets.h"

namespace qianfan {

// The idle screen's toast. It stays a while after the last message.
class OnHookHint : public Overlay {
 public:
  explicit OnHookHint(Node* screen) : Overlay(screen, "IdleToast", Layer::kHint) {}

  void SetContent(std::string strHint, std::string iconName);
  void ShowHint() { Show(); }
  void ResetTime() { surplusTime = defaultTime; }

 private:
  void OnActivate() override { StartTask(CountDown()); }
  void OnDeactivate() override { Hide(); }
  Task CountDown();

  float defaultTime = 2;
  float surplusTime = 0;

  ui::Image imgIcon{this, "imgIcon"};
  ui::Text txHint{this, "txHint"};
};

}  // namespace qianfan
