#pragma once

#include "core/hints/popup.h"
#include "engine/base/numbers.h"

namespace qianfan {

class Child;

// On the player's round birthdays, a child offers a fifth of all it has.
class ChildRedPocket : public Popup {
 public:
  explicit ChildRedPocket(Node* parent) : Popup(parent, "RedPocketDialog") {}

  // Also opens the dialog.
  void SetMsg(Child& child);

 private:
  void OnDeactivate() override { curChild = nullptr; }
  void OnClickClose() override;
  void Accept();

  Child* curChild = nullptr;
  Money pocketMoney = 0;

  ui::Text txTitle{this, "txTitle"};
  ui::Button btnAccept{this, "btnAccept", Click([this] { Accept(); })};
};

}  // namespace qianfan
