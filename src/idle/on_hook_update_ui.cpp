/*
 * Refreshes the idle screen through two endless tasks, the slower one for buttons, items and time
 * panels, the faster one for the purse and the entrust tab. Both start when the component is
 * activated.
 */
#include "idle/on_hook_update_ui.h"

#include "idle/on_hook_controller.h"
#include "platform/plugins/global_tool.h"

namespace qianfan {
namespace {

void RefreshButtonsAndTimes(OnHookController& idle) {
  idle.UpdateItemButtons();
  for (OnHookItem* item : idle.listItems) item->UpdateUI();
  idle.m_OnHookMulTime.UpdateUI();
  if (idle.m_OnHookTargetTimeIncome.live()) idle.m_OnHookTargetTimeIncome.UpdateUI();
  if (idle.m_OnHookSoloAddition.live()) idle.m_OnHookSoloAddition.UpdateUI();
}

void RefreshPurse(OnHookController& idle) {
  idle.UpdateUI();
  idle.m_OnHookEntrustIn.UpdateEntrustTab();
}

Task RefreshEvery(float seconds, void (*refresh)(OnHookController&)) {
  while (true) {
    // Tested anew in each round, because there may be no current stage yet. The task then skips
    // the refresh but keeps running, and it picks up a stage that is set later.
    if (Idle().curCheckPoint) refresh(Idle());
    co_await Wait(seconds);
  }
}

}  // namespace

void OnHookUpdateUI::OnActivate() {
  OnHookController& idle = Idle();
  idle.m_OnHookMulTime.UpdateSurplusTimeTx();
  idle.ShowOrHideEntrustBtn();
  if (idle.curCheckPoint) GlobalTool::WritePoint(idle.curCheckPoint->oriData.WritePointID);
  StartUpdate();
}

void OnHookUpdateUI::StartUpdate() {
  StartTask(RefreshEvery(0.5f, RefreshButtonsAndTimes));
  StartTask(RefreshEvery(0.1f, RefreshPurse));
}

}  // namespace qianfan
