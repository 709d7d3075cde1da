#pragma once

#include "core/hints/popup.h"
#include "foundation/toolkit/count_picker.h"

namespace qianfan {

class Child;

// Gives a grown child the money to found a company, or to enlarge it.
class SelectOpenCompany : public Popup {
 public:
  explicit SelectOpenCompany(Node* parent) : Popup(parent, "ChildInvestDialog") {}

  void ShowSelectTabel(Child& child);

 private:
  void OnDeactivate() override { curChild = nullptr; }
  void AffirmInvest();

  Child* curChild = nullptr;

  ui::Text txSelectTabelTitle{this, "txSelectTabelTitle"};
  CountPicker picker{this, "picker"};
  ui::Button btnInvest{this, "btnInvest", [this] { AffirmInvest(); }};
  MessagePanel objHint{parent(), "objInvestHint", "bad"};
};

}  // namespace qianfan
