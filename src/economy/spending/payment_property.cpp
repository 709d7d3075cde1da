/*
 * Sells cars and houses through the PaymentList purchase, adding a talent's discount and a
 * reputation that fades. Apply puts the item into the bag, changes the player and then calls
 * AfterPurchase, where cars and houses differ. The dialog and the purchase both read
 * reputationMul_use, so a gain shown is the gain received.
 */
#include "economy/spending/payment_property.h"

#include <utility>

#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/bag/knapsack_controller.h"
#include "engine/base/text.h"
#include "family/partners/encounters.h"
#include "family/partners/payment_recreation_roll_fere.h"
#include "foundation/language/language_controller.h"
#include "progression/achievements/achievement_controller.h"

namespace qianfan {

PaymentProperty::PaymentProperty(Node* parent, std::string name, Knapsack_Payment kind)
    : PaymentList(parent, std::move(name)), kind_(kind) {}

void PaymentProperty::SetButton() {
  PaymentList::SetButton();
  // Unwanted rows are hidden rather than left out, which keeps row indexes equal to table indexes.
  for (std::size_t m = 0; m < rows.size(); ++m) rows[m].SetActive(Row(m).tag_show);
}

Money PaymentProperty::PriceOf(const SpendingData& item) const {
  // The talent's percentage is subtracted from the factor, not multiplied with it: a discount of
  // 0.9 and a talent of 10 give 0.8, so 1000 costs 800 and not 810.
  return RoundToLong((discount - TalentDiscount() / 100) * static_cast<double>(item.money));
}

int PaymentProperty::ReputationOf(const PropertyData& item) const {
  // With a base of 100 and the default step of 0.7, successive purchases give 100, 70 and 49.
  return RoundToInt(reputationMul_use * static_cast<float>(item.reputarion));
}

void PaymentProperty::ShowDetailMsg(std::size_t m, Money price) {
  txItem.SetText(Tr("tx_code_paymentBuyGoods", Row(m).name));
  cost_UI.SetText(Tr("tx_code_paymentBuyGoodsCost", price));
  txProperty.SetRichText(std::string(Trim(Effects(Row(m)))));
}

std::string PaymentProperty::Effects(const PropertyData& item) const {
  std::string text;
  const auto append = [&](int value, const char* gainKey, const char* lossKey) {
    if (value != 0) text += Tr(value > 0 ? gainKey : lossKey, value);
  };
  // A loss of reputation is shown in full, although it shrinks like a gain.
  if (item.reputarion > 0) text += Tr("tx_code_paymentReputationAdd", ReputationOf(item));
  if (item.reputarion < 0) text += Tr("tx_code_paymentReputation", item.reputarion);
  append(item.health, "tx_code_paymentHealthAdd", "tx_code_paymentHealth");
  append(item.childRollProperty, "tx_code_paymentChildPropertyAdd", "tx_code_paymentChildProperty");
  append(item.dateSucceeRate, "tx_code_paymentMeetRateAdd", "tx_code_paymentMeetRate");
  return text;
}

void PaymentProperty::Apply(std::size_t m, Money price) {
  const PropertyData& item = Row(m);
  Player& player = ThePlayer();
  // The bag receives the price paid, after discounts, not the table's price.
  Bag().Add(kind_, item, price, true);
  player.m_Payment_Recreation_RollFere->ReaddNullFereWeight(static_cast<float>(item.dateSucceeRate));
  Bag().MarkNew(kind_);
  TotalValues = SatAdd(TotalValues, price);
  player.ChangeReputation(ReputationOf(item));
  // Shrinks only after the reputation is granted; the other way round, the first purchase would
  // already give less than its full value.
  reputationMul_use *= reputationMul;
  player.ChangeHealth(item.health);
  player.UpdateHealthIcon();
  AfterPurchase(item);
}

double Payment_Car::TalentDiscount() const { return ThePlayer().discountForCar; }

void Payment_Car::AfterPurchase(const PropertyData& /*item*/) {
  constexpr int kRedCar = 1002;
  // The purchase is in the bag by now, so the count includes it. The check follows the purchase of
  // any car, not just this one.
  if (const int owned = Bag().CountOf(Knapsack_Payment::Car, kRedCar); owned > 0) Achievements().RedWhirlwind(owned);
}

double Payment_DwellingHouse::TalentDiscount() const { return ThePlayer().discountForHouse; }

// The encounter is given the table's price, so discounts do not affect it.
void Payment_DwellingHouse::AfterPurchase(const PropertyData& item) { TryEncounterAtHousePurchase(item.money); }

}  // namespace qianfan
