// The idle mode's shortcuts for developers. No button leads to them.

#include "engine/base/log.h"
#include "engine/host/host.h"
#include "foundation/profile/player_prfs_tools.h"
#include "idle/on_hook_controller.h"

namespace qianfan {

// Recomputes at the end, since the running bonus is a factor of the income that the items show.
void OnHookController::Test_ClearMulTime() {
  m_OnHookMulTime.SetMulTimeSurplus(0);
  m_OnHookTargetTimeIncome.SetTimeSurplus(0);
  CalExAddition();
}

void OnHookController::Test_SetFirstIn() {
  Test_ClearMulTime();
  LocalSelfJsonData& profile = Profile();
  profile.tag_FirstTimeInOnHook = false;
  profile.onHookFormerTime = DateTimeText(TheHost().clock.Now());
  profile.costMillionaire = profile.costMultiMillionaire = profile.costBillionaire = 0;
  Save();
}

// The order matters: the stages are cleared before the first is begun again, and the views need
// that stage as the current one. Test_SetFirstIn comes last because it recomputes the factors for
// it and saves.
void OnHookController::Test_ClearOnHookSyetem() {
  Profile().m_OnHookManagerState.ResetData();
  for (OnHookCheckPoint& stage : Registry().listOnHookCheckPoints) stage.ClearData();
  BeginAtFirstStage();
  RelateAndInitItem();
  Test_SetFirstIn();
}

void OnHookController::Test_AddCurCheckPointIncome(std::string_view amount) {
  const std::optional<double> number = ParseDouble(amount);
  // A text that is no number changes nothing and saves nothing.
  if (!number) return LogInfo("输入的金额格式有误");
  if (curCheckPoint) curCheckPoint->Earn(*number);
  Save();
}

void OnHookController::Test_AddFamilyPerson(bool clear) {
  constexpr int kOfEachKind = 5;
  LocalSelfJsonData& profile = Profile();
  for (int* lives : {&profile.millionaireTime, &profile.multimillionaireTime, &profile.oneHundredMillion}) {
    *lives = clear ? 0 : *lives + kOfEachKind;
  }
  // Keeps the total in step: three kinds of five lives add 15.
  profile.allRound = clear ? 0 : profile.allRound + 3 * kOfEachKind;
  SaveProfile();
  HideBtnMaskLock();
}

// The next opening of the screen finds the guide unfinished and starts it from the first step.
void OnHookController::Test_ResetGuid() {
  Profile().m_OnHookGuidStep = OnHookGuidStep::Step1;
  Profile().tag_onHookGuid = false;
  SaveProfile();
}

}  // namespace qianfan
