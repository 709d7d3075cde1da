#pragma once

#include "economy/spending/payment_list.h"
#include "economy/spending/payment_recreation_cinema.h"
#include "economy/spending/payment_recreation_gambling.h"

namespace qianfan {

// Pastimes. The cinema, the casino and the partner lottery stand on its page too.
class Payment_Recreation : public PaymentList {
 public:
  explicit Payment_Recreation(Node* parent) : PaymentList(parent, "Recreation") {}

  Payment_Recreation_Cinema cinema{this};
  Payment_Recreation_Gambling casino{this};

 private:
  std::size_t RowCount() const override;
  const SpendingData& Row(std::size_t m) const override;
  void Apply(std::size_t m, Money price) override;
  static void OpenLottery();

  ui::Button btnRollFere{this, "btnRollFere", Click(OpenLottery)};
};

}  // namespace qianfan
