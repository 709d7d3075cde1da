#pragma once

#include "core/hints/popup.h"
#include "idle/items/on_hook_manager_item.h"

namespace qianfan {

class OnHookItem;

// Picks the manager for one slot of an item.
class OnHookManagerSelect : public Popup {
 public:
  explicit OnHookManagerSelect(Node* screen) : Popup(screen, "IdleManagerDialog") {}

  void Init();
  void ShowTable(int num, OnHookItem& item);

  // Of the entry with that number; any other number gives an ordinary manager.
  static OnHookManager_Type GetManagerType(int num);
  static double GetManagerAddition(OnHookManager_Type type);

  // The slot being filled.
  OnHookItem* curItem = nullptr;
  int managerNum = 0;

 private:
  ui::List<OnHookManagerItem> listManagerItem{this, "listManagerItem"};
};

}  // namespace qianfan
