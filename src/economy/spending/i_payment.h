#pragma once

#include <string>
#include <utility>

#include "core/hints/popup.h"
#include "engine/base/numbers.h"

namespace qianfan {

// A category of the spending panel, and its page there.
class IPayment : public Component {
 public:
  // Confirms the purchase that the category's dialog shows.
  virtual void Pay() {}
  // Builds the rows, at the start of every life.
  virtual void SetButton() {}

  Money GetTotalValues() const { return TotalValues; }
  void ClearTotalValues() { TotalValues = 0; }

  double discount = 1;  // a factor on every price, which a spouse may lower

 protected:
  IPayment(Node* parent, std::string name) : Component(parent, std::move(name), kHidden) {}

  Money TotalValues = 0;  // spent here in this life
};

// A category with nothing to buy, which the panel does not list.
class Payment_Family : public IPayment {
 public:
  explicit Payment_Family(Node* parent) : IPayment(parent, "Family") {}
};

// Tells the player that a purchase failed for want of cash.
class NotEnoughPanel : public MessagePanel {
 public:
  explicit NotEnoughPanel(Node* parent) : MessagePanel(parent, "objNotEnough", "bad") {}

  void Refuse();
};

}  // namespace qianfan
