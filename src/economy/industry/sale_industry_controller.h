/*
 * Sells units of a held industry at its current price, and shows `cantSeal` in place of the offer
 * when the player holds none.
 */
#pragma once

#include "economy/industry/industry_dialog.h"

namespace qianfan {

class SaleIndustryController : public IndustryDialog {
 public:
  explicit SaleIndustryController(Node* parent) : IndustryDialog(parent, "SellIndustryDialog") {}

  void Open(Industry_Type& row);

 private:
  void OnCountChanged(std::int64_t units) override;
  void OnClickSaleIndustry();

  ui::Text hintTotal_UI{&offer, "hintTotal_UI"};
  ui::Button btnSell{&offer, "btnSell", [this] { OnClickSaleIndustry(); }};
  Node cantSeal{this, "cantSeal", kHidden};
};

}  // namespace qianfan
