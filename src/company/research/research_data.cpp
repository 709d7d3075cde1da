/*
 * Charges the player for one attempt at a project and fills the registry's project list from its
 * table.
 */
#include "company/research/research_data.h"

#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "foundation/tables/table.h"

namespace qianfan {

void Research_Data::Charge() const {
  ThePlayer().Pay(money);
  ThePlayer().ChangeReputation(reputarion);
  ThePlayer().ChangeHealth(health);
}

void LoadPayment_EasterEgg_Data() {
  // The assignment replaces the whole list, so a second load adds no duplicates. Columns are read
  // by position, so their order in the table matters.
  Registry().ResearchData_List = LoadRecords("payment_easterEgg_data", [](const TableRow& row) {
    return Research_Data{.ID = row.Int(0),
                         .name = row.Text(1),
                         .money = row.Long(2),
                         .reputarion = row.Int(3),
                         .health = row.Int(4),
                         .serverID = row.Int(5),
                         .spritePath = row.Text(6),
                         .describe = row.Text(7)};
  });
}

}  // namespace qianfan
