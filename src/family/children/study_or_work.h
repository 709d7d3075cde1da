#pragma once

#include "core/hints/popup.h"
#include "family/children/child.h"

namespace qianfan {

// The choice at 18, 22 and 25. The child's year waits for it, so it cannot be put off.
class StudyOrWork : public Dialog {
 public:
  explicit StudyOrWork(Node* parent) : Dialog(parent, "StudyOrWorkDialog") {}

  // Also opens the dialog.
  void SetMsg(Child& child);

 private:
  void OnDeactivate() override { curChild = nullptr; }
  void ChooseDomestic();
  void ChooseForeign();
  void ChooseWork() { Decide(ChildGrowUpMode::Work); }
  void Apply(ChildGrowUpMode university, Money fee, bool admitted);
  void Decide(ChildGrowUpMode mode);

  Child* curChild = nullptr;
  Money cost_Domestic = 0;
  Money cost_Foreign = 0;

  ui::Text txTitle{this, "txTitle"};
  ui::Button btnDomestic{this, "btnDomestic", Click([this] { ChooseDomestic(); })};
  ui::Button btnForeign{this, "btnForeign", Click([this] { ChooseForeign(); })};
  ui::Button btnWork{this, "btnWork", Click([this] { ChooseWork(); })};
};

}  // namespace qianfan
