#pragma once

#include "economy/spending/payment_list.h"

namespace qianfan {

// Good deeds, whose reputation never wears off.
class Payment_Donation : public PaymentList {
 public:
  explicit Payment_Donation(Node* parent) : PaymentList(parent, "Donation") {}

  void SetButton() override;

 private:
  std::size_t RowCount() const override;
  const SpendingData& Row(std::size_t m) const override;
  void Apply(std::size_t m, Money price) override;
};

}  // namespace qianfan
