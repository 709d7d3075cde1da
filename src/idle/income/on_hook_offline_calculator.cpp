#include "idle/income/on_hook_offline_calculator.h"

#include "engine/host/host.h"
#include "foundation/profile/player_prfs_tools.h"
#include "idle/on_hook_controller.h"

namespace qianfan {

void OnHookOfflineCalculator::StartCalculating() {
  if (!std::exchange(tag_start, true)) StartTask(RecordIncome());
}

Task OnHookOfflineCalculator::RecordIncome() {
  OnHookController& idle = Idle();
  while (true) {
    co_await Wait(1);
    idle.m_OnHookMulTime.Spend(1);
    idle.m_OnHookTargetTimeIncome.CoolDown(1);
    if (Profile().tag_FirstTimeInOnHook) Record();
  }
}

void OnHookOfflineCalculator::Record() {
  // Before the start, the saved moment is still to be settled.
  if (tag_start) RecordTime();
  Profile().onHookMulTimeSurplus = Idle().m_OnHookMulTime.MulTimeSurplus();
  Profile().onHookADIncomeTimeSurplus = Idle().m_OnHookTargetTimeIncome.TimeSurplus();
  WriteOnHookCheckPointData();
}

// An absence that waits for the end of a life is left open, so that quitting first does not forfeit it. The moment
// never moves back, so that setting the clock back and forth earns nothing.
void OnHookOfflineCalculator::RecordTime() {
  const DateTime settled = TheHost().clock.Now() - std::chrono::seconds(TruncToLong(Registry().time_outside));
  const std::optional<DateTime> former = ParseDateTime(Profile().onHookFormerTime);
  if (!former || settled > *former) Profile().onHookFormerTime = DateTimeText(settled);
}

}  // namespace qianfan
