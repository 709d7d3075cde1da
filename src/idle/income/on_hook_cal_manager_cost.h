#pragma once

#include <algorithm>

#include "idle/items/on_hook_managers.h"

namespace qianfan {

// Splits a cost in managers over the kinds: what one kind lacks falls to the next richer one.
struct OnHookCalManagerCost {
  void Init(const LocalSelfJsonData& ls) {
    factCost = 0;
    surplus = FreeManagers(ls, type);
  }
  void Cal(int pTargetNum) {
    factCost = std::min(pTargetNum, surplus);
    if (nextCal && pTargetNum > factCost) nextCal->Cal(pTargetNum - factCost);
  }

  OnHookManager_Type type = OnHookManager_Type::None;
  int factCost = 0;  // this kind's share
  int surplus = 0;
  OnHookCalManagerCost* nextCal = nullptr;
};

}  // namespace qianfan
