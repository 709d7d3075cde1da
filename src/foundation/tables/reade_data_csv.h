#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/instanced.h"

namespace qianfan {

// The one reader of the text tables. It holds one table at a time: read all of it before loading the next.
class ReadeData_CSV : public Instanced<ReadeData_CSV> {
 public:
  ReadeData_CSV() : Instanced(this) {}
  static ReadeData_CSV& GetInstance() { return *instance; }

  // Picks the folder of a script, by the number of its LanguageType.
  void SetDataPath(int languageType);

  // A table of that folder: lines end in CR LF, and cells know no quoting. A missing table has no rows.
  void LoadFile(const std::string& fileName);
  // A language list, by its full name: unescaped, then each line cut into at most `count` parts, none of them empty.
  void LoadFile(const std::string& fileName, int count);

  // A missing or malformed cell is logged and reads as 0 or "".
  std::string GetString(int row, int col) const;
  int GetInt(int row, int col) const;
  std::int64_t GetLong(int row, int col) const;
  double GetDouble(int row, int col) const;
  float GetFloat(int row, int col) const;
  std::string GetObject(int row, int col) const { return GetString(row, col); }

  int RowCount() const { return static_cast<int>(m_ArrayData.size()); }
  // 0 for a row outside the table.
  int CellCount(int row) const;
  // Of the table that was loaded last.
  const std::string& tableName() const { return tableName_; }

  // Row 0 is the file's first line.
  std::vector<std::vector<std::string>> m_ArrayData;
  std::string path;

 private:
  std::optional<std::string> Open(std::string name);
  const std::string* Cell(int row, int col) const;
  // The line as it always reads, after a line that names the table.
  void LogFault(std::string_view line) const;
  template <class T>
  T GetNumber(int row, int col, std::optional<T> (*parse)(std::string_view), std::string_view kind) const;

  std::string tableName_;
};

}  // namespace qianfan
