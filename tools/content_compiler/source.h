#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content_compiler/diagnostics.h"

namespace qianfan::content {

struct SourceLine {
  Place place;
  std::string text;
};

struct SourceRow {
  Place place;
  std::vector<std::string> cells;
};

enum class LastColumn { kPlain, kMayHoldCommas };

// The files with this extension anywhere below `folder`, sorted. A missing folder has none.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension);

// The path of `file` below `folder`, without its extension: "Child/Job_data".
std::string NameBelow(const std::filesystem::path& folder, const std::filesystem::path& file);

// The bytes of a file, or nothing when there is no such file.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// The text of a content file; "" when it is missing. A BOM, a CR and bad UTF-8 are reported and left out, so that they
// cause no further errors.
std::string ReadSource(const std::filesystem::path& file, Diagnostics& diagnostics);

// The lines of a content file that are not empty.
std::vector<SourceLine> ReadLines(const std::filesystem::path& file, Diagnostics& diagnostics);

// The rows of a CSV file with a fixed header. A row with the wrong number of cells is reported and left out.
std::vector<SourceRow> ReadRows(const std::filesystem::path& file, std::string_view header, LastColumn last_column,
                                Diagnostics& diagnostics);

// Reports a row that does not have `expected` cells.
bool CheckCellCount(const SourceRow& row, size_t expected, Diagnostics& diagnostics);

// The row on which byte `offset` of `text` lies.
int RowAt(std::string_view text, size_t offset);

}  // namespace qianfan::content
