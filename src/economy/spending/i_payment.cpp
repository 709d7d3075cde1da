/*
 * Plays the failure sound, then shows the translated message of refusal.
 */
#include "economy/spending/i_payment.h"

#include "foundation/language/language_controller.h"

namespace qianfan {

void NotEnoughPanel::Refuse() {
  Sound().PlayOnClickButtonFailedSound();
  ShowText(Tr("tx_code_NotEnoughMoney_tip"));
}

}  // namespace qianfan
