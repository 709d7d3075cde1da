/*
 * Fills the registry's two lists of store packs from their tables, using one row reader for both.
 */
#include "progression/store/store_goods_data.h"

#include "core/registry/game_data_controller.h"
#include "foundation/tables/table.h"

namespace qianfan {
namespace {

// Columns are read by position, so a table must keep this order. The corner mark shows if column 5
// is exactly "yes".
StoreGoodsData ReadPack(const TableRow& row) {
  return {.ID = row.Int(0),
          .name = row.Text(1),
          .fixedValue = row.Int(2),
          .exValue = row.Int(3),
          .cost = row.Int(4),
          .tag_showCornerMark = row.Text(5) == "yes",
          .strCornerMark = row.Text(6),
          .iconName = row.Text(7),
          .goodsCode = row.Text(8)};
}

}  // namespace

// Load before a shelf is first shown, because its rows hold on to the packs.
void LoadStoreGoodsDiamond_Data() { Registry().StoreGoodsDiamond_Data = LoadRecords("StoreDiamond_data", ReadPack); }

void LoadStoreGoodsTalent_Data() { Registry().StoreGoodsTalent_Data = LoadRecords("StoreTalent_data", ReadPack); }

}  // namespace qianfan
