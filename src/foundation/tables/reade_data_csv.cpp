/*
 * Cuts text tables into rows of string cells and turns a cell into a number only when one is asked
 * for. Both loads go through `Open`, which clears the rows and records the name before it reads,
 * so a failed read leaves an empty table and later faults are logged under the new name. The
 * getters share the bounds check in `Cell` and answer a bad cell with a logged default instead of
 * throwing.
 */
#include "foundation/tables/reade_data_csv.h"

#include <fmt/format.h>

#include <utility>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/host/host.h"
#include "foundation/language/language_type.h"
#include "foundation/language/util.h"

namespace qianfan {
namespace {

// Dropping blank lines shifts the row numbers: "a\r\n\r\nb" gives a as row 0 and b as row 1. The
// views point into `text`, which must outlive them.
std::vector<std::string_view> LinesWithText(std::string_view text) {
  std::vector<std::string_view> lines = Split(text, "\r\n");
  std::erase(lines, std::string_view());
  return lines;
}

// The last part keeps any further commas.
std::vector<std::string> LeadingParts(std::string_view line, int count) {
  std::vector<std::string> parts;
  for (; count > 1; --count) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) break;
    parts.emplace_back(line.substr(0, comma));
    line.remove_prefix(comma + 1);
  }
  parts.emplace_back(line);
  // Empty parts go only after the cutting, so they still use up `count`: "a,,b,c" with 3 is cut
  // into "a", "" and "b,c", and two parts remain.
  std::erase(parts, std::string());
  return parts;
}

}  // namespace

void ReadeData_CSV::SetDataPath(int languageType) {
  // Any other number, even an unknown one, selects the simplified folder.
  const bool traditional = languageType == static_cast<int>(LanguageType::ChineseTraditional);
  path = traditional ? "ChineseTraditionalData/" : "ChineseSimplifiedData/";
}

std::optional<std::string> ReadeData_CSV::Open(std::string name) {
  m_ArrayData.clear();
  tableName_ = std::move(name);
  return TheHost().content.Read(tableName_ + ".csv");
}

void ReadeData_CSV::LoadFile(const std::string& fileName) {
  const std::string text = Open(path + fileName).value_or("");
  for (const std::string_view line : LinesWithText(text)) {
    const std::vector<std::string_view> cells = Split(line, ",");
    m_ArrayData.emplace_back(cells.begin(), cells.end());
  }
}

void ReadeData_CSV::LoadFile(const std::string& fileName, int count) {
  const std::optional<std::string> raw = Open(fileName);
  const std::optional<std::string> unescaped = raw ? Util::TryUnescape(*raw) : std::nullopt;
  // Logged both for a failed read and for a failed unescape, but after the latter the raw text is
  // still cut into rows.
  if (!unescaped) LogFault("not find File!");
  if (!raw) return;
  for (const std::string_view line : LinesWithText(unescaped ? *unescaped : *raw)) {
    m_ArrayData.push_back(LeadingParts(line, count));
  }
}

void ReadeData_CSV::LogFault(std::string_view line) const {
  LogInfo(fmt::format("in table {}:", tableName_));
  LogError(line);
}

int ReadeData_CSV::CellCount(int row) const {
  return row >= 0 && row < RowCount() ? static_cast<int>(m_ArrayData[row].size()) : 0;
}

// A row outside the table has no cells, so the column check covers both. The pointer holds only
// until the rows change.
const std::string* ReadeData_CSV::Cell(int row, int col) const {
  return col >= 0 && col < CellCount(row) ? &m_ArrayData[row][col] : nullptr;
}

std::string ReadeData_CSV::GetString(int row, int col) const {
  if (const std::string* cell = Cell(row, col)) return *cell;
  LogFault(fmt::format("读取字符串失败，行{} 列{} 没有这个单元格", row, col));
  return "";
}

template <class T>
T ReadeData_CSV::GetNumber(int row, int col, std::optional<T> (*parse)(std::string_view), std::string_view kind) const {
  const std::string* cell = Cell(row, col);
  // A missing cell and one that `parse` refuses end the same way: a log entry, then 0.
  if (const std::optional<T> number = cell ? parse(*cell) : std::nullopt) return *number;
  LogFault(fmt::format("获得{}值相应单元格数据格式不对，已强制赋默认值0，问题在表第{}行，第{}列", kind, row, col));
  return 0;
}

int ReadeData_CSV::GetInt(int row, int col) const { return GetNumber(row, col, ParseInt, "Int"); }

std::int64_t ReadeData_CSV::GetLong(int row, int col) const { return GetNumber(row, col, ParseLong, "Long"); }

double ReadeData_CSV::GetDouble(int row, int col) const { return GetNumber(row, col, ParseDouble, "double"); }

float ReadeData_CSV::GetFloat(int row, int col) const { return GetNumber(row, col, ParseFloat, "float"); }

}  // namespace qianfan
