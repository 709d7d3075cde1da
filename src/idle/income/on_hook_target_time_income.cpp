/*
 * Pays a lump sum worth `targetTime` seconds of work by the unlocked items that have a manager,
 * puts it into the current stage's purse and starts the cooldown. The time left drives the panel:
 * at zero the income button shows, above zero the speed-up button shows while the profile's count
 * is below the daily limit. Ending the cooldown early goes through the same field.
 */
#include "idle/income/on_hook_target_time_income.h"

#include "core/hints/main_hint_controller.h"
#include "foundation/language/language_controller.h"
#include "foundation/numbers/money_format.h"
#include "foundation/numbers/time_tool.h"
#include "foundation/profile/player_prfs_tools.h"
#include "idle/on_hook_controller.h"

namespace qianfan {
namespace {

constexpr int kSpeedUpsADay = 2;

}  // namespace

void OnHookTargetTimeIncome::ShowTab() {
  Ads().PerLoadAD(static_cast<int>(AdKind::kTargetTimeIncome));
  Sound().PlayOnClickButtonSound();
  UpdateUI();
  Show();
}

// The buttons too, since the cooldown may end while the panel is up.
void OnHookTargetTimeIncome::UpdateUI() {
  txColdSurplus.SetText(Tr("tx_code_onHookColdSurplus", TimeTool::TranslateTimeFormat(timeSurplus)));
  SetUI();
}

void OnHookTargetTimeIncome::SetUI() {
  // An exact comparison is enough, because `SetTimeSurplus` clamps at zero and the count therefore
  // ends on 0 itself.
  const bool ready = timeSurplus == 0;
  const bool maySpeedUp = !ready && Profile().OnHookSpeedUpTime < kSpeedUpsADay;
  btnGetIncome.SetActive(ready);
  btnSpeedUp.SetActive(maySpeedUp);
  txColdSurplus.SetActive(!ready);
  txTitle.SetText(ready        ? Tr("tx_code_onHookGetTargetTimeIncome")
                  : maySpeedUp ? Tr("tx_code_onHookTargetTimeIncomeNotCold")
                               : Tr("tx_code_onHookNoSpeedUp"));
}

void OnHookTargetTimeIncome::GetDefaultMinutesIncome() {
  Hide();
  const double amount = CalIncome(targetTime);
  // Leaves before the cooldown is set, so a player without a managed item can try again at once.
  if (amount == 0) return MenuHints().TellBad(Tr("tx_code_onHookNeedManager"));
  Idle().curCheckPoint->Earn(amount);
  SetTimeSurplus(coldTime);
  Idle().Save();
  MenuHints().TellGood(Tr("tx_ui_onHookGetIncome", MoneyFormat::Default(amount)));
}

void OnHookTargetTimeIncome::SpeedUp() {
  SetTimeSurplus(0);
  SetUI();
}

double OnHookTargetTimeIncome::CalIncome(float pTime) {
  // Comes before the loop, since `CalItemIncome` reads the controller's `allExAddition`.
  Idle().CalExAddition();
  double sum = 0;
  for (const OnHookItem* item : Idle().listItems) {
    if (item->saveData->tag_unlock && item->saveData->tag_hasManager) sum += CalItemIncome(*item, pTime);
  }
  return Finite<double>(sum);
}

double OnHookTargetTimeIncome::CalItemIncome(const OnHookItem& pItem, float pTime) {
  // Pays whole cycles only: 3600 seconds over a 7-second cycle give 514.3, so 514 cycles. A cycle
  // of 8000 seconds gives 0.45, so nothing.
  return pItem.IncomeOf(RoundToInt(pTime / pItem.GetCountDown()), Idle().allExAddition);
}

}  // namespace qianfan
