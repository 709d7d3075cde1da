/*
 * Loads content files and hands them on as text, lines or CSV rows that carry their place for
 * later errors. ReadRows builds on ReadLines, that on ReadSource, and that on ReadFile; bad text
 * is reported to the shared Diagnostics and dropped on the way up. A file that exists but cannot
 * be read throws instead.
 */
#include "content_compiler/source.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "content_compiler/strings.h"

namespace qianfan::content {

namespace fs = std::filesystem;

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory iteration has no promised order; sorting gives callers the same order on each run.
  std::ranges::sort(files);
  return files;
}

std::string NameBelow(const fs::path& folder, const fs::path& file) {
  return file.lexically_relative(folder).replace_extension().generic_string();
}

std::optional<std::string> ReadFile(const fs::path& file) {
  if (!fs::is_regular_file(file)) return std::nullopt;
  std::string bytes(fs::file_size(file), '\0');
  std::ifstream stream(file, std::ios::binary);
  // A failed open ends here too, because read fails on such a stream. An empty file asks for zero
  // bytes and passes.
  if (!stream.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + file.string());
  return bytes;
}

std::string ReadSource(const fs::path& file, Diagnostics& diagnostics) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string text = ReadFile(file).value_or("");
  if (text.starts_with(kByteOrderMark)) {
    diagnostics.Error({file, 1}, "the file begins with a BOM");
    text.erase(0, kByteOrderMark.size());
  }
  if (const size_t at = text.find('\r'); at != std::string::npos) {
    // Only the first CR is reported, so a file full of them gives one error.
    diagnostics.Error({file, RowAt(text, at)}, "the file holds a CR; end lines with LF");
    std::erase(text, '\r');
  }
  if (!IsUtf8(text)) {
    const std::vector<std::string> lines = Split(text, '\n');
    // A line feed never lies inside a valid sequence, so text that fails as a whole has a line
    // that fails alone, and the search finds it.
    const auto row = std::ranges::find_if_not(lines, IsUtf8) - lines.begin() + 1;
    diagnostics.Error({file, static_cast<int>(row)}, "the file is not UTF-8");
    return "";
  }
  return text;
}

std::vector<SourceLine> ReadLines(const fs::path& file, Diagnostics& diagnostics) {
  std::vector<SourceLine> lines;
  int row = 0;
  for (std::string& text : Split(ReadSource(file, diagnostics), '\n')) {
    // Counted before empty lines are dropped, so that rows match the file: in "a\n\nb", b is on
    // row 3.
    ++row;
    if (!text.empty()) lines.push_back({{file, row}, std::move(text)});
  }
  return lines;
}

std::vector<SourceRow> ReadRows(const fs::path& file, std::string_view header, LastColumn last_column,
                                Diagnostics& diagnostics) {
  const std::vector<SourceLine> lines = ReadLines(file, diagnostics);
  if (lines.empty()) return {};
  if (lines[0].text != header) diagnostics.Error(lines[0].place, "the header must be '{}'", header);

  const size_t columns = Split(header, ',').size();
  // Under the header "id,text", the line "7,a,b" becomes "7" and "a,b" with kMayHoldCommas;
  // otherwise it has three cells and is refused.
  const size_t max_cells = last_column == LastColumn::kMayHoldCommas ? columns : std::string_view::npos;
  std::vector<SourceRow> rows;
  for (size_t i = 1; i < lines.size(); ++i) {
    SourceRow row{lines[i].place, Split(lines[i].text, ',', max_cells)};
    if (CheckCellCount(row, columns, diagnostics)) rows.push_back(std::move(row));
  }
  return rows;
}

bool CheckCellCount(const SourceRow& row, size_t expected, Diagnostics& diagnostics) {
  if (row.cells.size() == expected) return true;
  diagnostics.Error(row.place, "{} cells, but the header has {}", row.cells.size(), expected);
  return false;
}

int RowAt(std::string_view text, size_t offset) {
  return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

}  // namespace qianfan::content
