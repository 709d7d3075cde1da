#pragma once

#include "core/hints/popup.h"

namespace qianfan {

// Offered once in a life, at the retirement age: retire, or work five more years.
class BeforeGameover : public Popup {
 public:
  explicit BeforeGameover(Node* parent) : Popup(parent, "RetirementDialog") {}

 private:
  void OnCreate() override;
  void OnActivate() override;
  void DelayRetiredCostDiamond();
  void DelayRetiredFree();
  void DelayRetiredShowAd();
  void Retire();

  int costDiamond = 10;

  ui::Button objDiamondBtn_Retired{this, "objDiamondBtn_Retired", Click([this] { DelayRetiredCostDiamond(); })};
  ui::Button btn_DelayRetired{this, "btn_DelayRetired", Click([this] { DelayRetiredFree(); })};
  ui::Button btn_RetiredAD{this, "btn_RetiredAD", Click([this] { DelayRetiredShowAd(); })};
  ui::Button btnRetire{this, "btnRetire", Click([this] { Retire(); })};
};

}  // namespace qianfan
