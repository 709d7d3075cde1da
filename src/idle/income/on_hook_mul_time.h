#pragma once

#include "core/hints/popup.h"
#include "idle/income/on_hook_diamond_button.h"
#include "platform/ads/ad_manager.h"

namespace qianfan {

// Multiplier time: a stock of seconds during which every item pays several times as much.
class OnHookMulTime : public Popup {
 public:
  explicit OnHookMulTime(Node* screen) : Popup(screen, "IdleBoostDialog") {}

  float MulTimeSurplus() const { return mulTimeSurplus; }
  // Within what may be stocked.
  void SetMulTimeSurplus(float seconds);
  // Uses up that many seconds, and drops the factor with the last of them.
  void Spend(float seconds);

  void AddMulTime_AD();
  void UpdateSurplusTimeTx();
  void UpdateUI();
  void OnClickClose() override;

  bool tag_timeOver = true;  // the stock has run out and the factor has been dropped

 private:
  void OnActivate() override { UpdateSurplusTimeTx(); }
  void AddMulTime_Diamond();
  void Close();

  float mulTimeSurplus = 0;

  ui::Text txSurplusTime{this, "txSurplusTime"};
  ui::Progress slider{this, "slider"};
  ui::Button btnAD{this, "btnAD", Click([] { Ads().GetOnHookMulTime(); })};
  OnHookDiamondButton btnDiamond{this, "tx_ui_idleAskBoost", [this] { AddMulTime_Diamond(); }};
};

}  // namespace qianfan
