/*
 * Takes one tick at a time off the item's cycle in an endless loop. A manager has each finished
 * cycle paid at once; without one the cycle waits at zero for a tap on the collect button.
 */
#include "idle/items/on_hook_item_calculator.h"

#include "idle/on_hook_controller.h"

namespace qianfan {

void OnHookItemCalculator::StartCalculating() {
  // A repeated start is ignored, since a second loop would tick the item twice as fast.
  if (!std::exchange(tag_start, true)) StartTask(Run());
}

void OnHookItemCalculator::Reset() {
  StopAllTasks();
  tag_start = false;
  tag_workByHand = false;
}

Task OnHookItemCalculator::Run() {
  while (true) {
    co_await Wait(OnHookItem::kTick);
    if (item.saveData->tag_hasManager) {
      WordByManager();
    } else {
      WorkByHand();
    }
  }
}

void OnHookItemCalculator::WordByManager() {
  item.btnCollect.Hide();
  if (item.CountDownOneTick()) Pay();
}

void OnHookItemCalculator::WorkByHand() {
  if (!item.CountDownOneTick()) return;
  const bool collected = std::exchange(tag_workByHand, false);
  item.btnCollect.SetActive(!collected);
  if (collected) Pay();
}

void OnHookItemCalculator::Pay() {
  item.saveData->surplusSec = item.GetCountDown();
  item.ownCheckPoint->Earn(item.IncomeOf(1, Idle().allExAddition));
}

}  // namespace qianfan
