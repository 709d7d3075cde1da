/*
 * Turns the rows of two tables into the registry's records of event chances and events. An event
 * row is read from the outside in: ReadAnswer takes one answer's block of columns, ReadOutcome an
 * outcome within it, and ReadChanges the cells that both share. The column offsets must match the
 * table's layout, since cells are found by position alone.
 */
#include "economy/daily_events/daily_event_tables.h"

#include "core/registry/game_data_controller.h"
#include "economy/daily_events/daily_event_item.h"
#include "foundation/language/language_controller.h"
#include "foundation/tables/table.h"

namespace qianfan {
namespace {

// An event's row holds two answers. Each is its words, five cells of changes, a flag, and two outcomes; each of those
// is its words, its chance and five cells of changes.
constexpr int kYesColumn = 4;
// One answer takes 1 + 5 + 1 + 7 + 7 = 21 columns, so Yes fills 4 to 24 and No starts at 25.
constexpr int kNoColumn = 25;
constexpr int kFlagOffset = 6;
constexpr int kFirstOutcomeOffset = 7;
constexpr int kSecondOutcomeOffset = 14;

DailyEvent_ChoiceAndResult_Base ReadChanges(const TableRow& row, std::string name, int wordsColumn, int column) {
  DailyEvent_ChoiceAndResult_Base changes{.name = std::move(name),
                                          .txWords = row.Text(wordsColumn),
                                          .money = row.Long(column),
                                          .reputation = row.Int(column + 1),
                                          .health = row.Int(column + 2),
                                          .specialEventWords = row.Text(column + 3)};
  // The code is read only when there are words for it. Without words it stays kNoSpecialEvent, and
  // nothing is run.
  if (!changes.specialEventWords.empty()) changes.specialEventID = row.Int(column + 4);
  return changes;
}

DailyEvent_Result ReadOutcome(const TableRow& row, std::string name, int column) {
  // For the first outcome of Yes, column is 11: words in 11, chance in 12, changes in 13 to 17.
  return {ReadChanges(row, std::move(name), column, column + 2), row.Int(column + 1)};
}

DailyEvent_Choice ReadAnswer(const TableRow& row, const std::string& name, int column) {
  DailyEvent_Choice choice{ReadChanges(row, name, column, column + 1), {}};
  if (row.Text(column + kFlagOffset) != "yes") return choice;
  // DailyEventController::ShowResult cuts the title at the closing bracket, so this form must be
  // kept.
  const std::string prefix = "(" + name + ")";
  choice.listDailyEvent_Result = {ReadOutcome(row, prefix + Tr("tx_ui_eventResultOne"), column + kFirstOutcomeOffset),
                                  ReadOutcome(row, prefix + Tr("tx_ui_eventResultTwo"), column + kSecondOutcomeOffset)};
  return choice;
}

}  // namespace

void LoadDailyEvent_ReputationTriggerRateData() {
  Registry().DailyEvent_Reputation_TriggerRate_Datas =
      LoadRecords("DailyEvent_Reputation_TriggerRate_data", [](const TableRow& row) {
        return DailyEvent_TriggerRate{.ID = row.Int(0), .propertyValues = row.Int(1), .rate = row.Int(2)};
      });
}

void LoadDailyEvent_ReputationContentData() {
  // Replaces the whole list, so pointers to earlier events must not be used afterwards.
  Registry().DailyEvent_Reputation_Content_Datas =
      LoadRecords("DailyEvent_Reputation_Content_data", [](const TableRow& row) {
        return DailyEvent_Item{
            .ID = row.Int(0),
            .eventName = row.Text(1),
            .propertySection = row.Int(2),
            .rollWeight = row.Int(3),
            .listDailyEvent_Choice = {ReadAnswer(row, "Yes", kYesColumn), ReadAnswer(row, "No", kNoColumn)}};
      });
}

}  // namespace qianfan
