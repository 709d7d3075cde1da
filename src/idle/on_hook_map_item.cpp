/*
 * Fills one map entry from a stage's table row and keeps its buttons in step with the stage's
 * saved state. The constructor sets what stays fixed, such as picture, number and partner, while
 * UpdateUI sets what play changes and has to run again after each change. At most one of the four
 * state buttons is active, since each tests the same state against a different value. Presses are
 * passed on to the map, which holds the target stage.
 */
#include "idle/on_hook_map_item.h"

#include <cmath>

#include "core/hints/main_hint_controller.h"
#include "family/partners/appointment_person.h"
#include "foundation/language/language_controller.h"
#include "foundation/numbers/money_format.h"
#include "idle/on_hook_controller.h"

namespace qianfan {

OnHookMapItem::OnHookMapItem(Node* parent, OnHookMap& map, OnHookCheckPoint& stage)
    : Node(parent, "OnHookMapItem"), m_OnHookMap(map), m_OnHookCheckPoint(stage) {
  const OnHookCheckPointOriData& row = stage.oriData;
  imgBg.SetSprite(row.bgName);
  // The total is the size of the registry's list, so the stages must be loaded before an entry is
  // built.
  txNumber.SetText(Format("{0}/{1}", row.checkPointNum, Registry().listOnHookCheckPoints.size()));
  txName.SetText(row.name);
  txUnlockIncome.SetText(Tr("tx_code_OnHookCheckPointUnlockIncome", MoneyFormat::Default(row.unlockIncome)));
  btnFere.SetActive(stage.fere != nullptr);
  if (stage.fere) imgFere.SetSprite(stage.fere->spHead);
  UpdateUI();
}

void OnHookMapItem::UpdateUI() {
  const OnHookCheckPointSaveData& stage = m_OnHookCheckPoint.saveData;
  btnLock.SetActive(stage.checkPointState == OnHookCheckPoint_State::Waiting);
  btnOpen.SetActive(stage.checkPointState == OnHookCheckPoint_State::Open);
  btnRunning.SetActive(stage.checkPointState == OnHookCheckPoint_State::Running);
  btnRestart.SetActive(stage.checkPointState == OnHookCheckPoint_State::Restart);
  txUnlockIncome.SetActive(stage.tag_showUnlockMoney);
  imgFere.SetGrey(!stage.tag_unlock);
}

void OnHookMapItem::Open() {
  // RestartAsk is given no stage, so the target has to be set first.
  m_OnHookMap.SetTargetCheckPoint(m_OnHookCheckPoint);
  m_OnHookMap.RestartAsk();
}

void OnHookMapItem::Running() { m_OnHookMap.OnClickClose(); }

void OnHookMapItem::AskUnlock() {
  if (!CanAffordTheWay()) return MenuHints().TellBad(Tr("tx_code_OnHookCheckPointLock"));
  m_OnHookMap.ShowUnlockAsk(m_OnHookCheckPoint);
  Sound().PlayOnClickButtonSound();
}

// What counts is the purse, not all that was ever earned.
bool OnHookMapItem::CanAffordTheWay() const {
  constexpr double kTestGoal = 5;
  const OnHookCheckPointOriData& row = m_OnHookCheckPoint.oriData;
  // The three exponents add up: 1, 2 and 3 make a goal of 10^6, or 1000000.
  const double goal = Idle().tag_testReduceGoal ? kTestGoal : std::pow(10.0, row.unlockA + row.unlockB + row.unlockC);
  const OnHookCheckPoint* former = m_OnHookCheckPoint.formerCheckPoint;
  // The first stage has no former one and so needs no income.
  return !former || former->saveData.income >= goal;
}

void OnHookMapItem::SayFereWord() const {
  // Relies on btnFere being hidden when the stage has no partner.
  const Appointment_Person& fere = *m_OnHookCheckPoint.fere;
  const bool met = m_OnHookCheckPoint.saveData.tag_unlock;
  MenuHints().ShowFereHint({.text = met ? fere.onHookUnlockWord : fere.onHookLockWord, .OtherMsg = ToText(fere.ID)},
                           met);
  MenuHints().ShowHintText();
}

}  // namespace qianfan
