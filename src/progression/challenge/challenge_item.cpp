/*
 * Fills the registry's boss list from the Challenge_data table, replacing what was there. Rows
 * with an unknown ID are reported and left out, so no stored boss has the sort None.
 */
#include "progression/challenge/challenge_item.h"

#include "core/registry/game_data_controller.h"
#include "engine/base/text.h"
#include "foundation/language/language_controller.h"
#include "foundation/tables/table.h"

namespace qianfan {
namespace {

ChallengeSort GetChallengeSort(int id) {
  // The ID less 1000 is the enum's position: 1003 gives 3, HouseValue. The enum's order must
  // therefore match the table's IDs.
  return id >= 1001 && id <= 1008 ? static_cast<ChallengeSort>(id - 1000) : ChallengeSort::None;
}

std::int64_t ReadAmount(const TableRow& row, int column) {
  // The unit word becomes eight zeros, so 3亿 is read as 300000000. Text that still can't be parsed
  // is reported and counts as 0.
  const auto amount = ParseLong(ReplaceAll(row.Text(column), Tr("tx_code_unitE"), "00000000"));
  if (!amount) row.Complain("unreadable amount");
  return amount.value_or(0);
}

}  // namespace

void LoadChallengeData() {
  std::vector<ChallengeItem>& bosses = Registry().Challenge_Item_Datas;
  bosses.clear();
  for (const TableRow& row : LoadTable("Challenge_data")) {
    const int id = row.Int(0);
    if (GetChallengeSort(id) == ChallengeSort::None) {
      row.Complain("unknown boss ID");
      continue;
    }
    bosses.push_back({.ID = id,
                      .name = row.Text(1),
                      .sort = row.Text(2),
                      .sortEnum = GetChallengeSort(id),
                      .min = ReadAmount(row, 3),
                      .max = ReadAmount(row, 4),
                      .word = row.Text(6)});
  }
}

}  // namespace qianfan
