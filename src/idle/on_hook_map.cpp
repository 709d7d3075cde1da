/*
 * Shows the stages and carries out the moves between them. A target is set first, a dialog may
 * ask, and then TurnToTargetCheckPoint resets the stage being left and makes the target current. A
 * first unlock goes through ActUnlock, which adds the achievement and the partner's words to the
 * move. The moves use the stored target directly, so it must be set before them.
 */
#include "idle/on_hook_map.h"

#include "core/hints/main_hint_controller.h"
#include "family/partners/appointment_person.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "idle/on_hook_controller.h"
#include "progression/achievements/achievement_controller.h"

namespace qianfan {

void OnHookMap::Init() {
  // Cleared first, so that a repeated Init does not double the entries.
  listMapItem.Clear();
  for (OnHookCheckPoint& stage : Registry().listOnHookCheckPoints) listMapItem.Add(*this, stage);
}

void OnHookMap::ShowMap() {
  if (!std::exchange(Profile().tag_onHookFirstInGlobal, true)) {
    SaveProfile();
    objFirstHint.ShowText(Tr("tx_ui_idleMapHint"));
  }
  Show();
}

void OnHookMap::UpdateMap() {
  for (OnHookMapItem* entry : listMapItem) entry->UpdateUI();
}

void OnHookMap::OnClickClose() {
  Sound().PlayOnClickButtonCloseSound();
  CloseMap();
}

// Without a stage there is nothing behind the map to go back to.
void OnHookMap::CloseMap() {
  if (Idle().curCheckPoint) return Hide();
  Idle().screen.Hide();
}

void OnHookMap::ShowUnlockAsk(OnHookCheckPoint& stage) {
  SetTargetCheckPoint(stage);
  const OnHookCheckPoint* current = Idle().curCheckPoint;
  objUnlockAsk.Ask(Tr("tx_code_OnHookUnlockAsk", stage.oriData.name, current ? current->oriData.name : ""),
                   [this] { ActUnlock(); });
}

void OnHookMap::ActUnlock() {
  OnHookCheckPoint& stage = *willingCheckPoint;
  stage.saveData.tag_showUnlockMoney = false;
  // The shown price moves one stage on.
  if (stage.nextCheckPoint) stage.nextCheckPoint->saveData.tag_showUnlockMoney = true;
  TurnToTargetCheckPoint();
  Achievements().OnHookFinishCheckPoint(stage.oriData.checkPointType);
  if (const Appointment_Person* fere = stage.fere) {
    MenuHints().OtherHint_AddFereWordHint({.text = fere->onHookUnlockWord, .OtherMsg = ToText(fere->ID)}, true, true);
  }
  MenuHints().ShowHintText();
  Sound().PlayOnHookEnterCountry();
}

void OnHookMap::RestartAsk() {
  // With no stage running there is no progress to lose, so no question is asked.
  const OnHookCheckPoint* current = Idle().curCheckPoint;
  if (!current) {
    Sound().PlayOnHookEnterCountry();
    return TurnToTargetCheckPoint();
  }
  Sound().PlayOnClickButtonSound();
  const std::string& here = current->oriData.name;
  objRestartAsk.Ask(Tr("tx_code_OnHookRestartAsk", here, willingCheckPoint->oriData.name, here),
                    [this] { TurnToTargetCheckPoint(); });
}

void OnHookMap::TurnToTargetCheckPoint() {
  OnHookController& idle = Idle();
  if (OnHookCheckPoint* left = idle.curCheckPoint) {
    left->saveData.checkPointState = OnHookCheckPoint_State::Restart;
    left->ResetSelfData();
    left->ResetItemDataOut();
  }
  idle.curCheckPoint = willingCheckPoint;
  // When loading found no running stage, the views do not exist yet. They are built only now that
  // the target is current, and true keeps offline income out of it.
  if (!idle.tag_init) idle.Init_Part2(true);
  willingCheckPoint->saveData.tag_unlock = true;
  willingCheckPoint->saveData.checkPointState = OnHookCheckPoint_State::Running;
  MoveDataToNewCheckPoint();
  Profile().m_OnHookManagerState.ResetData();
  idle.Save();

  // The stage's own factor has changed with the stage, so the product is worked out anew before
  // the displays are renewed.
  idle.CalExAddition();
  idle.m_OnHookSoloAddition.ResetUI();
  UpdateMap();
  idle.UpdateUI();
  idle.ShowOrHideEntrustBtn();
  Hide();
}

void OnHookMap::MoveDataToNewCheckPoint() {
  // Refilled before the views are bound, so that they start with full countdowns.
  for (OnHookItemSaveData& item : willingCheckPoint->saveData.listItemSaveData) item.surplusSec = item.countDown;
  Idle().RelateAndInitItem();
}

}  // namespace qianfan
