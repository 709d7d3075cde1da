/*
 * Builds one entry for each manager kind and remembers which item and slot the picker was opened
 * for. The entries read that pair when tapped, and recount their free managers on every opening
 * because other slots draw on the same supply.
 */
#include "idle/items/on_hook_manager_select.h"

namespace qianfan {

void OnHookManagerSelect::Init() {
  listManagerItem.Clear();
  for (const OnHookManagerKind& kind : kManagerKinds) listManagerItem.Add(*this, kind);
}

void OnHookManagerSelect::ShowTable(int num, OnHookItem& item) {
  curItem = &item;
  managerNum = num;
  for (OnHookManagerItem* entry : listManagerItem) entry->GetSurplus();
  Show();
}

OnHookManager_Type OnHookManagerSelect::GetManagerType(int num) {
  return num >= 0 && num < std::ssize(kManagerKinds) ? kManagerKinds[num].type : OnHookManager_Type::Ordinary;
}

double OnHookManagerSelect::GetManagerAddition(OnHookManager_Type type) {
  const OnHookManagerKind* kind = FindManagerKind(type);
  return kind ? kind->addition : 0;
}

}  // namespace qianfan
