/*
 * Compiles the CSV tables into two sets of output files, one per script. CompileTables first reads
 * every table, then checks and writes them one by one, because a ref cell may point to a table
 * that sorts later. ReadTable turns header cells into typed columns, ColumnChecker judges cells by
 * those types, and AddTable converts and joins them. All stages share the Build, which takes the
 * errors and the finished files and supplies the pictures and the conversion. Errors do not hold
 * back the output of a table.
 */
#include "content_compiler/tables.h"

#include <cstdint>
#include <span>

#include "content_compiler/source.h"
#include "content_compiler/surnames.h"
#include "content_compiler/text_check.h"
#include "content_compiler/unique_names.h"

namespace qianfan::content {

namespace {

constexpr std::string_view kWordListFolder = "sensitiveWords/";

// kRaw and kAny both go unchecked, but kAny is converted to Traditional while kRaw is copied as it
// stands. Of the types whose marks are checked, only kText has its placeholders checked too.
enum class CellType { kId, kInt, kLong, kReal, kText, kRaw, kKey, kPerson, kPicture, kRef, kAny };

struct Column {
  std::string name;
  CellType type = CellType::kAny;
  bool may_be_empty = true;
  std::string target_table{};  // of a ref
};

struct Table {
  bool has_header = true;
  std::vector<Column> columns;
  std::vector<SourceRow> rows;
  // Nothing when the table has no id column; an empty set when it has one but no cell in it
  // parsed.
  std::optional<std::set<int32_t>> ids;  // of the first id column
};

using TablesByName = std::map<std::string, Table>;

// Reads a header cell such as "job:ref(Child/Job_data)?": the name is "job", the type a ref to the
// table "Child/Job_data", and the '?' lets cells be empty. The target is spelled as NameBelow
// spells it, since that is the key it is looked up by.
Column ParseColumn(const std::string& cell, const Place& place, Diagnostics& diagnostics) {
  static const std::map<std::string_view, CellType> kTypes = {
      {"id", CellType::kId},     {"int", CellType::kInt},       {"long", CellType::kLong},
      {"real", CellType::kReal}, {"text", CellType::kText},     {"raw", CellType::kRaw},
      {"key", CellType::kKey},   {"person", CellType::kPerson}, {"picture", CellType::kPicture},
      {"any", CellType::kAny}};
  constexpr std::string_view kRefOpening = "ref(";

  const std::vector<std::string> parts = Split(cell, ':', 2);
  std::string type = parts.size() == 2 ? parts[1] : "";
  // The '?' must go first, or the test for the closing bracket of a ref would fail.
  const bool may_be_empty = type.ends_with('?');
  if (may_be_empty) type.pop_back();

  if (type.starts_with(kRefOpening) && type.ends_with(')')) {
    type.pop_back();
    return {parts[0], CellType::kRef, may_be_empty, type.substr(kRefOpening.size())};
  }
  if (const auto known = kTypes.find(type); known != kTypes.end()) {
    return {parts[0], known->second, may_be_empty || known->second == CellType::kAny};
  }
  diagnostics.Error(place, "the header cell '{}' is not name:type with a known type", cell);
  // The column stays, as kAny, so that rows keep their expected width and one bad header cell does
  // not make each of them an error.
  return {parts[0]};
}

std::optional<std::set<int32_t>> CollectIds(const Table& table) {
  for (size_t column = 0; column < table.columns.size(); ++column) {
    if (table.columns[column].type != CellType::kId) continue;
    std::set<int32_t> ids;
    for (const SourceRow& row : table.rows) {
      // A cell that does not parse is passed over quietly, because ColumnChecker reports it.
      if (const auto id = ParseNumber<int32_t>(row.cells[column])) ids.insert(*id);
    }
    return ids;
  }
  return std::nullopt;
}

Table ReadTable(const std::filesystem::path& file, bool has_header, Diagnostics& diagnostics) {
  Table table;
  table.has_header = has_header;
  const std::vector<SourceLine> all_lines = ReadLines(file, diagnostics);
  std::span<const SourceLine> lines = all_lines;
  if (!has_header) {
    // A word list has one column of type kAny. Its name is not written out, as the table has no
    // header; a line with a comma counts as two cells and is refused.
    table.columns.push_back({"word"});
  } else if (lines.empty()) {
    diagnostics.Error({file}, "the table has no header");
  } else {
    for (const std::string& cell : Split(lines[0].text, ',')) {
      table.columns.push_back(ParseColumn(cell, lines[0].place, diagnostics));
    }
    lines = lines.subspan(1);
  }
  for (const SourceLine& line : lines) {
    SourceRow row{line.place, Split(line.text, ',')};
    // From here on each row has as many cells as there are columns; CollectIds, CheckTable and
    // AddTable index cells without a check of their own.
    if (CheckCellCount(row, table.columns.size(), diagnostics)) table.rows.push_back(std::move(row));
  }
  table.ids = CollectIds(table);
  return table;
}

// Checks the cells of one column, from top to bottom.
class ColumnChecker {
 public:
  ColumnChecker(const Column& column, const TablesByName& tables, Build& build)
      : column_(column), tables_(tables), build_(build), seen_(column.name) {}

  void Check(const std::string& cell, const Place& place) {
    if (cell.empty()) {
      if (!column_.may_be_empty) build_.diagnostics.Error(place, "{}: the cell is empty", column_.name);
      // An empty cell skips the checks of its type, so it is not added to seen_ either.
      return;
    }
    switch (column_.type) {
      case CellType::kId:
        // The parsed number is written out anew, so "7" and "07" are added as the same id.
        if (const auto id = Integer(cell, place)) seen_.Add(std::to_string(*id), place, build_.diagnostics);
        break;
      case CellType::kInt:
        Integer(cell, place);
        break;
      case CellType::kLong:
        if (!ParseNumber<int64_t>(cell)) Refuse(cell, place, "a 64-bit integer");
        break;
      case CellType::kReal:
        if (!ParseNumber<double>(cell)) Refuse(cell, place, "a real number");
        break;
      case CellType::kText:
        CheckPlaceholders(cell, place, build_.diagnostics);
        CheckMarks(cell, place, build_.diagnostics);
        break;
      case CellType::kKey:
      case CellType::kPerson:
        seen_.Add(cell, place, build_.diagnostics);
        CheckMarks(cell, place, build_.diagnostics);
        break;
      case CellType::kPicture:
        if (!build_.catalog.pictures.contains(cell)) Refuse(cell, place, "a picture");
        break;
      case CellType::kRef:
        // When Integer fails it has already reported the cell, so the target is not looked up and
        // no second error follows.
        if (const auto id = Integer(cell, place); id && !TargetHas(*id)) {
          Refuse(cell, place, "an id of " + column_.target_table);
        }
        break;
      case CellType::kRaw:
      case CellType::kAny:
        break;
    }
  }

 private:
  std::optional<int32_t> Integer(const std::string& cell, const Place& place) {
    const auto value = ParseNumber<int32_t>(cell);
    if (!value) Refuse(cell, place, "a 32-bit integer");
    return value;
  }

  // False when there is no such table, when it has no id column and when no row has the id; the
  // caller reports all three alike.
  bool TargetHas(int32_t id) const {
    const auto target = tables_.find(column_.target_table);
    return target != tables_.end() && target->second.ids && target->second.ids->contains(id);
  }

  void Refuse(const std::string& cell, const Place& place, std::string_view expected) {
    build_.diagnostics.Error(place, "{}: '{}' is not {}", column_.name, cell, expected);
  }

  // These references stay valid because CompileTables has filled the map before the first checker
  // is made and does not change it afterwards.
  const Column& column_;
  const TablesByName& tables_;
  Build& build_;
  UniqueNames seen_;
};

void CheckTable(const Table& table, const TablesByName& tables, Build& build) {
  // One checker per column lives through all rows, since its seen_ must gather the whole column.
  // Going row by row keeps the errors in file order.
  std::vector<ColumnChecker> checkers;
  for (const Column& column : table.columns) checkers.emplace_back(column, tables, build);
  for (const SourceRow& row : table.rows) {
    for (size_t i = 0; i < checkers.size(); ++i) checkers[i].Check(row.cells[i], row.place);
  }
}

bool IsConverted(CellType type) {
  return type == CellType::kText || type == CellType::kKey || type == CellType::kPerson || type == CellType::kAny;
}

std::string ConvertCell(const std::string& cell, Build& build) {
  std::string traditional = build.traditional.Convert(cell);
  // Where the two conversions differ, the pair is filed under both the cell as written and its
  // character-by-character form, so a lookup by either finds it.
  if (std::string characters = build.traditional.ConvertCharacters(cell); characters != traditional) {
    const PhrasedCell phrased{cell, traditional};
    build.catalog.phrased_cells.emplace(cell, phrased);
    build.catalog.phrased_cells.emplace(std::move(characters), phrased);
  }
  return traditional;
}

void AddTable(const std::string& name, const Table& table, Build& build) {
  const size_t width = table.columns.size();
  // With three columns, a comma follows columns 0 and 1 and a line end follows column 2.
  const auto after_cell = [width](size_t column) { return column + 1 < width ? "," : "\r\n"; };

  std::string simplified;
  // Only the bare names are written, without their types, and both scripts get the same header.
  for (size_t i = 0; table.has_header && i < width; ++i) simplified += table.columns[i].name + after_cell(i);
  std::string traditional = simplified;
  for (const SourceRow& row : table.rows) {
    for (size_t i = 0; i < width; ++i) {
      const std::string& cell = row.cells[i];
      const CellType type = table.columns[i].type;
      const std::string converted = IsConverted(type) ? ConvertCell(cell, build) : cell;
      if (type == CellType::kPerson) CheckSurname(cell, converted, build.traditional, row.place, build.diagnostics);
      // Cells need no quotes: ReadTable splits at every comma, so none is left inside a cell.
      simplified += cell + after_cell(i);
      traditional += converted + after_cell(i);
    }
  }
  build.output.Add("ChineseSimplifiedData/" + name + ".csv", std::move(simplified));
  build.output.Add("ChineseTraditionalData/" + name + ".csv", std::move(traditional));
}

}  // namespace

void CompileTables(Build& build) {
  const std::filesystem::path folder = build.content / "tables";
  TablesByName tables;
  for (const auto& file : ListFiles(folder, ".csv")) {
    const std::string name = NameBelow(folder, file);
    tables[name] = ReadTable(file, !name.starts_with(kWordListFolder), build.diagnostics);
  }
  for (const auto& [name, table] : tables) {
    CheckTable(table, tables, build);
    AddTable(name, table, build);
  }
}

}  // namespace qianfan::content
