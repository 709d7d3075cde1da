#pragma once

#include <vector>

#include "core/hints/popup.h"

namespace qianfan {

class Child;

// Names the newborns. It stays open until each has a name.
class SetChildName : public Dialog {
 public:
  explicit SetChildName(Node* parent) : Dialog(parent, "ChildNameDialog") {}

  // Prepares the dialog, which the hint queue opens, and records the birth.
  void SetWriteNameUI(const std::vector<Child*>& newborns);

 private:
  struct NameRow : Node {
    NameRow(Node* parent, Child& newborn);

    Child& child;
    ui::Input input{this, "input"};
    ui::Text txSex{this, "txSex"};
  };

  void OnDeactivate() override { tfContent.Clear(); }
  void AffirmName();

  ui::Text txTitle{this, "txTitle"};
  ui::List<NameRow> tfContent{this, "tfContent"};
  ui::Button btnOk{this, "btnOk", Click([this] { AffirmName(); })};
};

}  // namespace qianfan
