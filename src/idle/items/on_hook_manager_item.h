#pragma once

#include "engine/scene/widgets.h"
#include "idle/items/on_hook_managers.h"

namespace qianfan {

class OnHookManagerSelect;

// One kind of manager in the picker.
class OnHookManagerItem : public ui::Button {
 public:
  OnHookManagerItem(Node* parent, OnHookManagerSelect& panel, const OnHookManagerKind& kind);

  // Counts and shows the free managers.
  int GetSurplus();

 private:
  void Select();
  static void AddManager(OnHookManager_Type type);
  static void SubManager(OnHookManager_Type type);

  OnHookManagerSelect& m_OnHookManagerSelect;
  const OnHookManagerKind& kind_;

  ui::Image imgIcon{this, "imgIcon"};
  ui::Text txName{this, "txName"};
  ui::Text txAddition{this, "txAddition"};
  ui::Text txSurplus{this, "txSurplus"};
  Node objLock{this, "objLock"};
};

}  // namespace qianfan
