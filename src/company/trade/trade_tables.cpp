/*
 * Loads the foreign trade tables into the registry. Areas are stored under their AreaType, while
 * the other two tables stay lists whose order matters to the lookups that walk them.
 */
#include "company/trade/trade_tables.h"

#include "core/registry/game_data_controller.h"
#include "foundation/tables/table.h"

namespace qianfan {
namespace {

// Relies on the order of the enumerators: 1003 becomes 3, European. An ID outside the range
// becomes None, for which the controller creates no area.
AreaType AreaOf(int id) { return id >= 1001 && id <= 1008 ? static_cast<AreaType>(id - 1000) : AreaType::None; }

}  // namespace

void LoadFTradeAreaData() {
  for (const TableRow& row : LoadTable("FTrade_area_data")) {
    const int id = row.Int(0);
    row.AddTo(Registry().BBC_FTradeAreaData_data, AreaOf(id),
              BBC_FTradeAreaData{.areaType = AreaOf(id),
                                 .ID = id,
                                 .name = row.Text(1),
                                 .upRate_default = row.Float(2),
                                 .upRate_min = row.Int(3),
                                 .upRate_max = row.Int(4),
                                 .marketShare_default = row.Long(5),
                                 .marketShare_coefficient = row.Long(6),
                                 .competition_default = row.Int(7)});
  }
}

void LoadFTradeAssetStreamData() {
  Registry().BBC_FTradeAssetStreamData_data = LoadRecords("FTrade_assetStream_data", [](const TableRow& row) {
    return BBC_FTradeAssetStreamData{row.Int(0), row.Double(1), row.Double(2)};
  });
}

void LoadFTradeRemarkData() {
  Registry().BBC_FTradeRemarkData_data = LoadRecords("FTrade_marketShareChangeRemark", [](const TableRow& row) {
    BBC_FTradeMarketShareChangeRemark remark{row.Int(0), row.Long(1), row.Long(2), row.Text(3)};
    // Worked out once here, since remarks are looked up by this product and not by its two
    // factors.
    remark.money = SatMul(remark.money_default, remark.money_coefficient);
    return remark;
  });
}

}  // namespace qianfan
