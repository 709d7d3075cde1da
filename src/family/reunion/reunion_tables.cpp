/*
 * Reads the reunion's kinds and its car and house thresholds from their tables into the registry,
 * where the controller and the ranking look them up.
 */
#include "family/reunion/reunion_tables.h"

#include "core/registry/game_data_controller.h"
#include "foundation/tables/table.h"

namespace qianfan {
namespace {

// The IDs 1001 to 1005 map onto the enum by position, from TotalMoney to Car, so reordering the
// enum would change what each ID compares.
ClassmatesReunionSort GetClassmatesReunionSort(int ID) {
  return ID >= 1001 && ID <= 1005 ? static_cast<ClassmatesReunionSort>(ID - 1000) : ClassmatesReunionSort::None;
}

// Column 2 holds age 30, and column 8 age 90. Each row adds one threshold to every decade, so the
// order of the rows decides which circle a threshold belongs to.
OrderedMap<int, std::vector<int>> LoadThresholdsByDecade(const std::string& table) {
  OrderedMap<int, std::vector<int>> thresholds;
  for (const TableRow& row : LoadTable(table)) {
    int column = 2;
    for (int age = kFirstReunionAge; age <= kLastRankedDecade; age += 10) thresholds[age].push_back(row.Int(column++));
  }
  return thresholds;
}

}  // namespace

void LoadClassmatesReunion_TypeRate_Data() {
  Registry().ClassmatesReunion_TypeRate_Data = LoadRecords("ClassmatesReunion_typeRate_data", [](const TableRow& row) {
    return ClassmatesReunionTypeData{
        .ID = row.Int(0), .name = row.Text(1), .sort = GetClassmatesReunionSort(row.Int(0)), .weight = row.Int(2)};
  });
}

void LoadClassmateReunionCarRankingEvent() {
  Registry().ClassmatesReunion_CarRanking_Datas = LoadThresholdsByDecade("ClassmatesReunion_CarRanking_data");
}

void LoadClassmateReunionHouseRankingEvent() {
  Registry().ClassmatesReunion_HouseRanking_Datas = LoadThresholdsByDecade("ClassmatesReunion_HouseRanking_data");
}

}  // namespace qianfan
