/*
 * Shows a message with an icon and hides after a countdown in half-second steps, which a new
 * message sets back to full.
 */
#include "idle/items/on_hook_hint.h"

namespace qianfan {

void OnHookHint::SetContent(std::string strHint, std::string iconName) {
  txHint.SetText(std::move(strHint));
  imgIcon.SetSprite(std::move(iconName));
  ResetTime();
}

Task OnHookHint::CountDown() {
  constexpr float kStep = 0.5f;
  while (surplusTime > 0) {
    co_await Wait(kStep);
    surplusTime -= kStep;
  }
  Hide();
}

}  // namespace qianfan
