#pragma once

#include "economy/industry/industry_buy_data.h"
#include "economy/industry/industry_data.h"
#include "engine/scene/widgets.h"

namespace qianfan {

// A row of the industries page, and the state of that industry in this life.
class Industry_Type : public Node {
 public:
  // Units are traded in batches of this size.
  static constexpr int p_K = 100;

  Industry_Type(Node* parent, int typeNo, IndustryData& data);

  // Rolls the new year's price.
  void UpdateIndustryUI();
  // Closes, reopens, freezes or thaws it, as price and holding demand.
  void UpdateIndustryState();
  void UpdateIndustryText();
  // After a purchase or a sale.
  void UpdateIndustryCountUI();
  void ChangeFreezeTime(int freezeTime) { holding().currentFreezeTime = freezeTime; }
  // A chip factory keeps its building time secret, unless a partner shortens it.
  bool FreezeIsSecret() const;
  IndustryBuyData& holding() const;

  const int IndusTypeNo;
  IndustryData& m_Data;
  float currentPrice = 0;
  IndustryState m_State = IndustryState::create;
  bool tag_canMul = true;  // not bought this year, so that a sale may earn the bonus

 private:
  enum class priceState { perform, growth, reduce };

  void Liquidate();
  void Enter(IndustryState state);
  void OnClickBuy();
  void OnClickSale();

  priceState m_priceState = priceState::perform;

  ui::Image industryImage_UI{this, "industryImage_UI"};
  ui::Text name_UI{this, "name_UI"};
  ui::Text income_UI{this, "income_UI"};
  ui::Text price_UI{this, "price_UI"};
  Node objHeld{this, "objHeld"};
  ui::Text totalCount_UI{&objHeld, "totalCount_UI"};
  ui::Text perPrice_UI{&objHeld, "perPrice_UI"};
  ui::Button btnSale{&objHeld, "btnSale", [this] { OnClickSale(); }};
  ui::Button createObi_UI{this, "createObi_UI", [this] { OnClickBuy(); }};
  ui::Button openObj_UI{this, "openObj_UI", [this] { OnClickBuy(); }};
  Node freezeObj_UI{this, "freezeObj_UI"};
  ui::Text freezeText_UI{&freezeObj_UI, "freezeText_UI"};
  Node closeObj_UI{this, "closeObj_UI"};
};

}  // namespace qianfan
