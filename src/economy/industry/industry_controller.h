#pragma once

#include "economy/industry/buy_industry_controller.h"
#include "economy/industry/industry_type.h"
#include "economy/industry/sale_industry_controller.h"

namespace qianfan {

// The industries page.
class IndustryController : public Node {
 public:
  explicit IndustryController(Node* parent) : Node(parent, "IndustryController") {}

  // At the start of a life.
  void UpdateIndustryPanel();
  // The new year's prices; hidden industries move too.
  void UpdateIndustryUI();
  // Shows a price that an event has raised.
  void UpdateIndustryUIOnlyText(IndustryName industryName, float price);

  ui::List<Industry_Type> m_IndustryTypes{this, "m_IndustryTypes"};
  BuyIndustryController m_BuyController{this};
  SaleIndustryController m_SaleController{this};
};

}  // namespace qianfan
