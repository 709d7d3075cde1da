/*
 * Turns four tables of text rows into lists of records in the registry. Each loader gives
 * LoadRecords a table name and a row reader, then assigns the result over the list of its kind.
 * Both readers take the same first four columns, and property rows add fields of their own.
 */
#include "economy/spending/spending_tables.h"

#include "core/registry/game_data_controller.h"
#include "foundation/tables/table.h"

namespace qianfan {
namespace {

SpendingData ReadSpending(const TableRow& row, int iconColumn) {
  return {.name = row.Text(0),
          .money = row.Long(1),
          .reputarion = row.Int(2),
          .health = row.Int(3),
          .iconName = row.Text(iconColumn)};
}

SpendingData ReadService(const TableRow& row) { return ReadSpending(row, 4); }

PropertyData ReadProperty(const TableRow& row) {
  // The icon comes last in either kind of row: here five more fields push it from column 4 to
  // column 9.
  PropertyData property{ReadSpending(row, 9)};
  property.ranking = row.Int(4);
  // Only the exact text "no" gives false; an empty cell counts as true.
  property.tag_show = row.Text(5) != "no";
  property.childRollProperty = row.Int(6);
  property.dateSucceeRate = row.Int(7);
  property.ID = row.Int(8);
  return property;
}

}  // namespace

void LoadPayment_Recreation_Data() {
  Registry().Payment_Recreation_Datas = LoadRecords("payment_recreation_data", ReadService);
}

void LoadPayment_Car_Data() { Registry().Payment_Car_Datas = LoadRecords("payment_car_data", ReadProperty); }

void LoadPayment_DwellingHouse_Data() {
  Registry().Payment_DwellingHouse_Datas = LoadRecords("payment_dwellingHouse_data", ReadProperty);
}

void LoadPayment_Donation_Data() {
  Registry().Payment_Donation_Datas = LoadRecords("payment_donation_data", ReadService);
}

}  // namespace qianfan
