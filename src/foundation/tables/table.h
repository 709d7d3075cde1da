#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"

namespace qianfan {

// One row of the table that the shared reader loaded last. A bad cell is logged and reads as 0 or "".
class TableRow {
 public:
  explicit TableRow(int number) : number_(number) {}

  std::string Text(int column) const;
  int Int(int column) const;
  std::int64_t Long(int column) const;
  float Float(int column) const;
  double Double(int column) const;
  int CellCount() const;
  int number() const { return number_; }

  // Logs a fault of this row, naming the table and the row.
  void Complain(std::string_view fault) const;

  // Of two rows with one key, the first is kept.
  template <class Key, class Value>
  bool AddTo(OrderedMap<Key, Value>& records, const Key& key, Value record) const {
    if (records.Add(key, std::move(record))) return true;
    Complain("duplicate key");
    return false;
  }

 private:
  int number_;
};

// Loads a table of the current script and returns its rows below the header. They last until the next load.
std::vector<TableRow> LoadTable(const std::string& name);

// Loads a table and makes one record of each row with `read`.
template <class Read>
auto LoadRecords(const std::string& name, Read read) {
  std::vector<std::invoke_result_t<Read, const TableRow&>> records;
  for (const TableRow& row : LoadTable(name)) records.push_back(read(row));
  return records;
}

}  // namespace qianfan
