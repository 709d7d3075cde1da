/*
 * Keeps the stock of boosted seconds and its display. Purchases add to the stock and Spend takes
 * from it; when it is empty, UpdateUI has the idle mode recalculate its factor, once per run-out
 * thanks to tag_timeOver.
 */
#include "idle/income/on_hook_mul_time.h"

#include <algorithm>

#include "core/hints/main_hint_controller.h"
#include "foundation/language/language_controller.h"
#include "foundation/numbers/time_tool.h"
#include "idle/on_hook_controller.h"

namespace qianfan {
namespace {

constexpr float kSecondsPerPurchase = 7200;

float LargestStock() { return Registry().onHookMulTimeMaxHours * 3600; }

// With a maximum of 8 hours, one purchase of 7200 seconds fills 25 percent and shows the low
// gauge.
const char* GaugeSprite(float percent) {
  if (percent == 0) return "idle_charge_empty";
  if (percent <= 50) return "idle_charge_low";
  return percent <= 90 ? "idle_charge_mid" : "idle_charge_high";
}

}  // namespace

void OnHookMulTime::SetMulTimeSurplus(float seconds) { mulTimeSurplus = std::clamp(seconds, 0.0f, LargestStock()); }

void OnHookMulTime::Spend(float seconds) {
  SetMulTimeSurplus(mulTimeSurplus - seconds);
  // The clamp makes this comparison exact: 0.5 seconds less 1 gives 0, not -0.5.
  if (mulTimeSurplus == 0) UpdateUI();
}

void OnHookMulTime::UpdateSurplusTimeTx() {
  txSurplusTime.SetText(TimeTool::TranslateTimeFormat(mulTimeSurplus));
  slider.Set(mulTimeSurplus, LargestStock());
  Idle().btnMulTime.SetLabel(txSurplusTime.text());
  Idle().btnMulTime.SetSelected(mulTimeSurplus > 0);
  Idle().imgMulTime.SetSprite(GaugeSprite(mulTimeSurplus / LargestStock() * 100));
}

void OnHookMulTime::UpdateUI() {
  if (tag_timeOver) return;
  UpdateSurplusTimeTx();
  if (mulTimeSurplus > 0) return;
  tag_timeOver = true;
  Idle().CalExAddition();
}

void OnHookMulTime::AddMulTime_AD() {
  SetMulTimeSurplus(mulTimeSurplus + kSecondsPerPurchase);
  // Must be cleared before UpdateUI, which otherwise returns at once and leaves the display as it
  // was.
  tag_timeOver = false;
  Idle().Save();
  Idle().CalExAddition();
  UpdateUI();
  if (OnHookGuid::IsRunning()) Close();
  MenuHints().TellGood(Tr("tx_code_OnHookTwoHoursMulTime"));
}

void OnHookMulTime::AddMulTime_Diamond() {
  if (Idle().SpendDiamonds()) AddMulTime_AD();
}

void OnHookMulTime::OnClickClose() {
  Sound().PlayOnClickButtonCloseSound();
  Close();
}

void OnHookMulTime::Close() {
  Hide();
  if (OnHookGuid::IsRunning()) Idle().m_OnHookGuid.IncreaseStep();
}

}  // namespace qianfan
