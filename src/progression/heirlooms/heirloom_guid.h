#pragma once

#include "foundation/language/language_controller.h"
#include "progression/talents/tab_guide.h"

namespace qianfan {

// Shows the way to the heirloom tab, and on to the store.
class HeirloomGuid : public TabGuide {
 public:
  HeirloomGuid(Node* parent, const ui::Button& tab, const ui::Button& toStore)
      : TabGuide(parent, "HeirloomGuid"), btn_heirloom(tab), btn_heirloomStore(toStore) {}

 private:
  const ui::Button* Step1() const override { return &btn_heirloom; }
  const ui::Button* Step2() const override { return &btn_heirloomStore; }
  std::string GetStepTx(int step) const override { return Tr("tx_code_heirloomGuidStep" + ToText(step)); }

  const ui::Button& btn_heirloom;
  const ui::Button& btn_heirloomStore;
};

}  // namespace qianfan
