#pragma once

#include <string>
#include <utility>

#include "economy/bag/knapsack_payment.h"
#include "engine/scene/widgets.h"

namespace qianfan {

// A row of the bag: all units of one car or house.
class Knapsack_PaymentItem_Pre : public ui::Button {
 public:
  Knapsack_PaymentItem_Pre(Node* parent, const PropertyData& item, ui::Action action);

  void UpdateUI(std::size_t units);

  const int ID;

 private:
  ui::Image icon{this, "icon"};
  ui::Text txName{this, "txName"};
  ui::Text txNum{this, "txNum"};
};

// The bag's page for one kind of property, and the units on it.
class KnapsackShow : public ui::List<Knapsack_PaymentItem_Pre> {
 public:
  KnapsackShow(Node* parent, std::string name) : List(parent, std::move(name), kHidden) {}

  // Brings the rows in line with the units.
  void SetMsg();

  KnapsackDictionary units;
};

}  // namespace qianfan
