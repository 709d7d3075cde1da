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
  void ShowAmount(Money amount);

  Child* curChild = nullptr;

  ui::Text txSelectTabelTitle{this, "txSelectTabelTitle"};
  // What the button puts in, which a field still being typed in may not show yet.
  ui::Text txAmount{this, "txAmount"};
  CountPicker picker{this, "picker", [this](Money amount) { ShowAmount(amount); }};
  ui::Button btnInvest{this, "btnInvest", [this] { AffirmInvest(); }};
  MessagePanel objHint{parent(), "objInvestHint", "bad"};
};

}  // namespace qianfan
