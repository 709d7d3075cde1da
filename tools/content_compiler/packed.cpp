/*
 * Turns the three CSV tables of packed/ into scrambled, compressed .data files. ReadPackedRows
 * applies the checks that the tables share, each Pack...Dictionary function adds its own, and Pack
 * serializes the rows. Faults are recorded and packing goes on, so that one run reports as many as
 * it can; Compile then does not commit the output.
 */
#include "content_compiler/packed.h"

#include <zlib.h>

#include <stdexcept>

#include "content_compiler/source.h"
#include "content_compiler/text_check.h"
#include "content_compiler/unique_names.h"

namespace qianfan::content {

namespace {

constexpr size_t kPackedHeaderRows = 3;
// Each cell's length is stored in two bytes, so 65,535 is the largest that fits.
constexpr size_t kLongestPackedCell = 0xFFFF;

// The slashes count anywhere in the first cell, not only at its start.
bool IsCommentRow(const SourceRow& row) { return row.cells[0].find("//") != std::string::npos; }

std::string Deflate(const std::string& bytes) {
  // compressBound gives the worst case, so the buffer is large enough. compress then overwrites
  // `size` with the length it really used, and the resize below cuts off the rest.
  uLongf size = compressBound(bytes.size());
  std::string deflated(size, '\0');
  const auto* source = reinterpret_cast<const Bytef*>(bytes.data());
  if (compress(reinterpret_cast<Bytef*>(deflated.data()), &size, source, bytes.size()) != Z_OK) {
    throw std::runtime_error("cannot compress a packed table");
  }
  deflated.resize(size);
  return deflated;
}

// Row count, column count and the cells, each after its length; all XOR-ed with the key, then deflated.
std::string Pack(std::string_view header, const std::vector<SourceRow>& rows, const std::string& key,
                 Diagnostics& diagnostics) {
  // The reader takes the names from the first header row and skips the others.
  const std::vector<std::string> names = Split(header, ',');
  std::vector<SourceRow> all_rows(kPackedHeaderRows);
  for (SourceRow& row : all_rows) row.cells = names;
  all_rows.insert(all_rows.end(), rows.begin(), rows.end());

  std::string bytes;
  // The count includes the header rows: two rows of data are stored as 5.
  AppendLittleEndian(bytes, all_rows.size(), 4);
  AppendLittleEndian(bytes, names.size(), 4);
  for (const SourceRow& row : all_rows) {
    for (const std::string& cell : row.cells) {
      if (cell.size() > kLongestPackedCell) diagnostics.Error(row.place, "a cell is over {} bytes", kLongestPackedCell);
      AppendLittleEndian(bytes, cell.size(), 2);
      bytes += cell;
    }
  }
  // The key runs over the whole buffer, counts and lengths included, and starts again when used
  // up: with 22 characters, byte 22 meets key[0]. A reader must therefore inflate first and XOR
  // afterwards. An empty key would make this a division by zero.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
  return Deflate(bytes);
}

std::vector<SourceRow> ReadPackedRows(Build& build, const std::string& file_name, std::string_view header) {
  std::vector<SourceRow> rows =
      ReadRows(build.content / "packed" / file_name, header, LastColumn::kMayHoldCommas, build.diagnostics);
  UniqueNames keys("key");
  for (const SourceRow& row : rows) {
    if (row.cells[0].empty()) build.diagnostics.Error(row.place, "the key is empty");
    // Comment rows may repeat a key, but they stay in the result and are packed like the others.
    if (!IsCommentRow(row)) keys.Add(row.cells[0], row.place, build.diagnostics);
  }
  return rows;
}

void PackChannelConfig(Build& build, const std::string& key) {
  constexpr std::string_view kHeader = "keyName,config_content";
  const std::vector<SourceRow> rows = ReadPackedRows(build, "ChannelConfig.csv", kHeader);
  build.output.Add("AutoConfig/ChannelConfig.data", Pack(kHeader, rows, key, build.diagnostics));
}

void PackTextDictionary(Build& build, const std::string& key) {
  std::vector<SourceRow> rows = ReadPackedRows(build, "LanguageTextDic.csv", "keyName,CN_content");
  for (SourceRow& row : rows) {
    if (!IsCommentRow(row)) {
      CheckEscapes(row.cells[1], row.place, build.diagnostics);
      CheckPlaceholders(row.cells[1], row.place, build.diagnostics);
      CheckMarks(row.cells[1], row.place, build.diagnostics);
    }
    // Comment rows get this third cell too, because Pack writes just one column count, 3 here, and
    // a row of two cells would shift all that follow it.
    row.cells.push_back(build.traditional.Convert(row.cells[1]));
  }
  build.output.Add("AutoLanguage/LanguageTextDic.data",
                   Pack("keyName,CN_content,TW_content", rows, key, build.diagnostics));
}

void PackImageDictionary(Build& build, const std::string& key) {
  constexpr std::string_view kHeader = "keyName,CN_img_Path,TW_img_Path";
  const std::vector<SourceRow> rows = ReadPackedRows(build, "LanguageImgDic.csv", kHeader);
  for (const SourceRow& row : rows) {
    // The pictures named in a comment row need not exist, though the row is still packed.
    if (IsCommentRow(row)) continue;
    for (const std::string& picture : {row.cells[1], row.cells[2]}) {
      if (!build.catalog.pictures.contains(picture))
        build.diagnostics.Error(row.place, "'{}' is not a picture", picture);
    }
  }
  build.output.Add("AutoLanguage/LanguageImgDic.data", Pack(kHeader, rows, key, build.diagnostics));
}

}  // namespace

void CompilePackedTables(Build& build, const std::string& key) {
  PackChannelConfig(build, key);
  PackTextDictionary(build, key);
  PackImageDictionary(build, key);
}

}  // namespace qianfan::content
