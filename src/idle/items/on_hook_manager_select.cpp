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

}  // namespace qianfan
