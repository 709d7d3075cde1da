#pragma once

#include "core/player/player.h"
#include "economy/industry/industry_dialog.h"

namespace qianfan {

// Founds an industry with its fixed first batches, or buys more of one that is earning.
class BuyIndustryController : public IndustryDialog {
 public:
  explicit BuyIndustryController(Node* parent) : IndustryDialog(parent, "BuyIndustryDialog") {}

  void Open(Industry_Type& row);

 private:
  void OnCountChanged(std::int64_t units) override;
  Money CostOf(std::int64_t units) const { return Player::IndustryCost(units, data->currentPrice); }
  void OfferFounding();
  void OfferMore();
  void OnClickBuyIndustry();
  void Buy(std::int64_t units);

  ui::Text hintTime_UI{&offer, "hintTime_UI"};
  ui::Button btnBuy{&offer, "btnBuy", [this] { OnClickBuyIndustry(); }};
  Node notEnough_UI{this, "notEnough_UI", kHidden};
};

}  // namespace qianfan
