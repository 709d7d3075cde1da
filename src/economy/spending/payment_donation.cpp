/*
 * Feeds the donation table to PaymentList and applies a deed once it is paid for.
 */
#include "economy/spending/payment_donation.h"

#include "core/player/player.h"
#include "core/registry/game_data_controller.h"

namespace qianfan {

void Payment_Donation::SetButton() {
  PaymentList::SetButton();
  // Every second row is mirrored, such as 1 and 3 of five. This follows the base call because that
  // call rebuilds the rows and would discard the look.
  for (std::size_t m = 1; m < rows.size(); m += 2) rows[m].SetLook("mirrored");
}

std::size_t Payment_Donation::RowCount() const { return Registry().Payment_Donation_Datas.size(); }

const SpendingData& Payment_Donation::Row(std::size_t m) const { return Registry().Payment_Donation_Datas[m]; }

void Payment_Donation::Apply(std::size_t m, Money price) {
  Player& player = ThePlayer();
  TotalValues = SatAdd(TotalValues, price);
  player.ChangeReputation(Row(m).reputarion);
  player.ChangeHealth(Row(m).health);
  player.UpdateHealthIcon();
}

}  // namespace qianfan
