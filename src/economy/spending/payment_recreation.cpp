/*
 * Feeds the table of pastimes to PaymentList, applies their effects and opens the partner lottery.
 */
#include "economy/spending/payment_recreation.h"

#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "family/partners/encounters.h"
#include "family/partners/payment_recreation_roll_fere.h"

namespace qianfan {

std::size_t Payment_Recreation::RowCount() const { return Registry().Payment_Recreation_Datas.size(); }

const SpendingData& Payment_Recreation::Row(std::size_t m) const { return Registry().Payment_Recreation_Datas[m]; }

void Payment_Recreation::Apply(std::size_t m, Money /*price*/) {
  ThePlayer().ChangeReputation(Row(m).reputarion);
  ThePlayer().ChangeHealth(Row(m).health);
  // Comes last, so that the encounter meets the player with the reputation and health the pastime
  // has left.
  TryEncounterAtRecreation();
}

// Static because it needs only the player's lottery object and nothing of this page.
void Payment_Recreation::OpenLottery() { ThePlayer().m_Payment_Recreation_RollFere->ShowRollFereMsg(); }

}  // namespace qianfan
