/*
 * Picks the table for a kind of property and finds rows in it by ID. Both functions give access to
 * the table itself, not to a copy, so a pointer to a row holds only while the table is not
 * resized.
 */
#include "economy/bag/knapsack_payment.h"

#include <algorithm>

#include "core/registry/game_data_controller.h"

namespace qianfan {

std::vector<PropertyData>& PropertyTable(Knapsack_Payment kind) {
  // Any kind but Car, None included, gets the houses.
  return kind == Knapsack_Payment::Car ? Registry().Payment_Car_Datas : Registry().Payment_DwellingHouse_Datas;
}

const PropertyData* FindProperty(Knapsack_Payment kind, int ID) {
  const std::vector<PropertyData>& table = PropertyTable(kind);
  const auto found = std::ranges::find(table.rbegin(), table.rend(), ID, &PropertyData::ID);
  return found == table.rend() ? nullptr : &*found;
}

}  // namespace qianfan
