#pragma once

#include <algorithm>

#include "core/hints/popup.h"
#include "platform/ads/ad_manager.h"

namespace qianfan {

class OnHookItem;

// Pays an hour of the managed items' income for an ad, and then cools down.
class OnHookTargetTimeIncome : public Popup {
 public:
  explicit OnHookTargetTimeIncome(Node* screen) : Popup(screen, "IdleAdvanceDialog") {}

  // The seconds of cooldown left.
  float TimeSurplus() const { return timeSurplus; }
  void SetTimeSurplus(float seconds) { timeSurplus = std::max(seconds, 0.0f); }
  void CoolDown(float seconds) { SetTimeSurplus(timeSurplus - seconds); }

  void ShowTab();
  void UpdateUI();

  // The rewards of its two ads.
  void GetDefaultMinutesIncome();
  void SpeedUp();

 private:
  void SetUI();
  static double CalIncome(float pTime);
  static double CalItemIncome(const OnHookItem& pItem, float pTime);

  float targetTime = 3600;
  float coldTime = 900;
  float timeSurplus = 0;

  ui::Text txTitle{this, "txTitle"};
  ui::Text txColdSurplus{this, "txColdSurplus"};
  ui::Button btnGetIncome{this, "btnGetIncome", Click([] { Ads().GetOnHookTargetTimeIncome(); })};
  ui::Button btnSpeedUp{this, "btnSpeedUp", Click([] { Ads().GetOnHookTargetTimeIncomeSpeedUp(); })};
};

}  // namespace qianfan
