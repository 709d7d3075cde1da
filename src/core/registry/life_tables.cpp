/*
 * Reads the tables about health, reputation, closing remarks and filtered words into the registry,
 * which must already exist. Each loader maps columns by position, so a change to a table's column
 * order must be matched here. Most replace their old contents as a whole; the word list is built
 * up over several calls.
 */
#include "core/registry/life_tables.h"

#include "core/registry/game_data_controller.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "foundation/tables/reade_data_csv.h"
#include "foundation/tables/table.h"

namespace qianfan {

void LoadBaseData() {
  Registry().Base_Datas.clear();
  for (const TableRow& row : LoadTable("BaseList_data")) row.AddTo(Registry().Base_Datas, row.Int(0), row.Text(2));
  // Must follow the loop, because the typed fields are parsed from the cells just added.
  Registry().InitBaseData();
}

void LoadHealthData() {
  Registry().InHospitalRate_Datas = LoadRecords("InHospitalRate_data", [](const TableRow& row) {
    return InHospitalRate{.ID = row.Int(0), .hp = row.Int(1), .rate = row.Int(2)};
  });
}

void LoadTriggerReputarionEventRateData() {
  Registry().ReputationEvent_TriggerRate_Datas =
      LoadRecords("ReputationEvent_TriggerRate_data", [](const TableRow& row) {
        return TriggerReputationEventRate{.ID = row.Int(0), .reputation = row.Int(1), .rate = row.Int(2)};
      });
}

void LoadReputarionEventData() {
  Registry().ReputationEvent_Datas = LoadRecords("ReputationEvent_data", [](const TableRow& row) {
    return ReputationEvent{.ID = row.Int(0), .reputation = row.Int(1), .money = row.Int(2), .words = row.Text(3)};
  });
}

void LoadRemarkJudgeData() {
  GameDataController& registry = Registry();
  registry.Remark_TotalMoney_Datas.clear();
  registry.Remark_Health_Datas.clear();
  registry.Remark_Reputation_Datas.clear();
  for (const TableRow& row : LoadTable("Remark_Condition_data")) {
    const int id = row.Int(0);
    // The id range picks the list: 1001 to 1999 is wealth, 2001 to 2999 health, and any other id
    // reputation. Only the threshold is kept, in row order.
    if (id > 1000 && id < 2000) {
      registry.Remark_TotalMoney_Datas.push_back(row.Long(2));
    } else if (id > 2000 && id < 3000) {
      registry.Remark_Health_Datas.push_back(row.Int(2));
    } else {
      registry.Remark_Reputation_Datas.push_back(row.Int(2));
    }
  }
}

void LoadRemarkContentData() {
  Registry().Remark_Content_Datas.clear();
  for (const TableRow& row : LoadTable("Remark_Content_data")) {
    // The three numbers are joined without a separator, so 1, 2 and 3 give the key "123". A lookup
    // must build its key in the same way.
    row.AddTo(Registry().Remark_Content_Datas, Format("{0}{1}{2}", row.Int(1), row.Int(2), row.Int(3)), row.Text(4));
  }
}

void LoadScienceTree_Point_Data() {
  Registry().ScienceTree_Point_Datas = LoadRecords("ScienceTree_Point_data", [](const TableRow& row) {
    return ScienceTreePoint{.ID = row.Int(0), .judgeValue = row.Long(1), .point = row.Int(2)};
  });
}

void LoadSensitiveWordsEvent(int dataNo) {
  ReadeData_CSV& reader = ReadeData_CSV::GetInstance();
  reader.LoadFile(Format("sensitiveWords/words_{0:D2}", dataNo));
  // Only part 1 empties the list, so it has to be loaded first; the other parts append to it.
  if (dataNo == 1) Registry().SensitiveWords_Data.clear();
  for (const auto& row : reader.m_ArrayData)
    Registry().SensitiveWords_Data.push_back(ReplaceAll(Trim(row[0]), " ", ""));
}

}  // namespace qianfan
