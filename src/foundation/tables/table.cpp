/*
 * Offers the rows of the shared reader's current table as light handles. A `TableRow` holds only
 * its number and asks the reader at each call, so after another load an old handle would read the
 * new table's cells.
 */
#include "foundation/tables/table.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "foundation/tables/reade_data_csv.h"

namespace qianfan {
namespace {

ReadeData_CSV& Reader() { return ReadeData_CSV::GetInstance(); }

}  // namespace

std::string TableRow::Text(int column) const { return Reader().GetString(number_, column); }

int TableRow::Int(int column) const { return Reader().GetInt(number_, column); }

std::int64_t TableRow::Long(int column) const { return Reader().GetLong(number_, column); }

float TableRow::Float(int column) const { return Reader().GetFloat(number_, column); }

double TableRow::Double(int column) const { return Reader().GetDouble(number_, column); }

int TableRow::CellCount() const { return Reader().CellCount(number_); }

void TableRow::Complain(std::string_view fault) const {
  LogError(fmt::format("{}, row {}: {}", Reader().tableName(), number_, fault));
}

std::vector<TableRow> LoadTable(const std::string& name) {
  Reader().LoadFile(name);
  std::vector<TableRow> rows;
  // Starts at 1 to pass over the header, so a missing, empty or header-only table gives no rows.
  for (int number = 1; number < Reader().RowCount(); ++number) rows.emplace_back(number);
  return rows;
}

}  // namespace qianfan
