/*
 * Offers and charges for treatment through two dialogs, one on the page and one outside the panel,
 * which share Open and Charge. Open stores the price before the discount, and Charge relies on it,
 * so a dialog has to be opened before it can be paid.
 */
#include "economy/spending/payment_treatment.h"

#include <cmath>

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "family/partners/encounters.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

// One dialog serves both outcomes, so Offer and Decline each hide what the other shows.
void TreatmentDialog::Offer(Money price) {
  cost_UI.SetText(Tr("tx_appointcost", price));
  offer.Show();
  notNeed_Text.Hide();
  Show();
}

void TreatmentDialog::Decline(std::string why) {
  notNeed_Text.SetRichText(std::move(why));
  offer.Hide();
  notNeed_Text.Show();
  Show();
}

Payment_Treatment::Payment_Treatment(Node* parent, Node& outside)
    : IPayment(parent, "Treatment"),
      objHospital_Outside(outside.Create<TreatmentDialog>("objHospital_Outside", [this] { PayForOutside(); })) {
  outside.Create<ui::Button>("btnTreatOutside", Click([this] { TreatForOutsideButton(); }));
}

void Payment_Treatment::Open(TreatmentDialog& dialog) {
  if (Registry().isill) return dialog.Decline(Tr("tx_code_duringHospital"));
  if (ThePlayer().health >= Player::kFullHealth) return dialog.Decline(Tr("tx_code_notNeedHospital"));
  // At the default values, year 17 gives 1000 times 1.12 squared, or 1254.4, cut to 1254. A year
  // below B makes the exponent negative and the price lower than A.
  cost = TruncToLong(std::pow(C, static_cast<float>(Registry().year - B)) * static_cast<float>(A));
  dialog.Offer(Cost());
}

bool Payment_Treatment::Charge(TreatmentDialog& dialog) {
  if (ThePlayer().money < Cost()) {
    Sound().PlayOnClickButtonFailedSound();
    // The refusal replaces the offer in the open dialog, which takes the pay button away with it.
    dialog.Decline(Tr("tx_code_NotEnoughMoney_tip"));
    return false;
  }
  ThePlayer().Hospital(Cost());
  TryEncounterAtTreatment();
  Sound().PlayCostMoneySound();
  dialog.Hide();
  return true;
}

void Payment_Treatment::PayForOutside() {
  // The closing sound and the hints follow only a paid treatment.
  if (!Charge(objHospital_Outside)) return;
  Sound().PlayOnClickButtonCloseSound();
  Hints().ShowHintText();
}

}  // namespace qianfan
