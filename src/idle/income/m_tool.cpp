#include "idle/income/m_tool.h"

#include <algorithm>

#include "engine/host/host.h"
#include "foundation/profile/player_prfs_tools.h"
#include "idle/on_hook_controller.h"

namespace qianfan {

void MTool::OnFrame(float /*seconds*/) { startHTtime = TheHost().clock.UtcNow(); }

void MTool::OnPause(bool paused) {
  paused_ = paused;
  if (paused || !startHTtime || !Registry().tag_enterGame) return;
  const DateTime now = TheHost().clock.UtcNow();
  const auto gameHTtime = std::chrono::floor<std::chrono::seconds>(now - *std::exchange(startHTtime, now));
  SettleAbsence(std::max(static_cast<float>(gameHTtime.count()), 0.0f));
}

// A game that is quit while paused leaves its absence to the next start.
void MTool::OnQuit() {
  if (!paused_ && Idle().tag_init && Profile().tag_FirstTimeInOnHook) Idle().Save();
}

void MTool::SettleAbsence(float seconds) {
  GameDataController& registry = Registry();
  OnHookController& idle = Idle();
  registry.tag_outside = true;
  registry.time_outside += seconds;
  idle.m_OnHookTargetTimeIncome.CoolDown(seconds);

  if (idle.tag_showGuid || !idle.tag_init || registry.tag_hasAnounce) {
    OnHookOfflineIncome::ClearTimeOutside();
  } else if (registry.time_outside < registry.time_outsideLowest) {
    idle.m_OnHookMulTime.Spend(registry.time_outside);
    OnHookOfflineIncome::ClearTimeOutside();
  } else if (registry.tag_onMain) {
    idle.m_OnHookOfflineIncome.GetOfflineIncomeForPause(registry.time_outside);
  }
  // Otherwise a life is running, and the seconds wait for its end.
}

}  // namespace qianfan
