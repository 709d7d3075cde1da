/*
 * Loads a packed table whole and then serves it from memory. The constructor reads the file,
 * inflates it, undoes the XOR and decodes the cells, in that order, because the XOR was applied to
 * the bytes inside the zlib stream. A failing step throws, so a constructed parser has a complete
 * table. After that only the row number changes: callers loop with Eof and Next and fetch cells by
 * column name.
 */
#include "foundation/tables/game_data_table_parser.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "engine/host/host.h"
#include "foundation/tables/game_memory_stream.h"
#include "foundation/tables/zlib_helper.h"

namespace qianfan {
namespace {

void Unscramble(std::string& bytes) {
  constexpr std::size_t kKeyLength = 22;
  const std::string xorScale = TheHost().settings.Text("packedTableKey");
  // The loop below indexes the key up to kKeyLength, so a shorter one would be read past its end.
  if (xorScale.size() != kKeyLength) throw std::runtime_error("the setting packedTableKey must have 22 characters");
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= xorScale[i % kKeyLength];
}

// Even an empty cell takes the two bytes of its length. Rows without columns would cost nothing and never end.
bool CountsFit(std::int64_t rows, std::int64_t columns, std::size_t bytes) {
  if (rows == 0) return columns >= 0;
  // The product is taken in 64 bits, where two 32-bit counts cannot overflow. 4 rows of 3 columns
  // need at least 24 bytes.
  return rows > 0 && columns > 0 && rows * columns <= static_cast<std::int64_t>(bytes / 2);
}

}  // namespace

GameDataTableParser::GameDataTableParser(const std::string& path) {
  const std::optional<std::string> file = TheHost().content.Read(path);
  if (!file) throw std::runtime_error("the file is missing");
  std::optional<std::string> bytes = ZlibHelper::DeCompressBytes(*file);
  if (!bytes) throw std::runtime_error("the file does not inflate");
  Unscramble(*bytes);
  Decode(*bytes);
}

void GameDataTableParser::Decode(std::string_view bytes) {
  Game_MemoryStream stream(bytes);
  m_Row = stream.ReadInt();
  m_Column = stream.ReadInt();
  // Checked after both counts are read, so `remaining` covers the cells alone, and before the
  // loop, so damaged counts cannot drive it.
  if (!CountsFit(m_Row, m_Column, stream.remaining())) throw std::runtime_error("the counts do not fit the data");
  if (m_Row == 0) return;

  for (int cell = 0; cell < m_Row * m_Column; ++cell) m_GameData.push_back(stream.ReadUTF8String());
  m_FieldName.assign(m_GameData.begin(), m_GameData.begin() + m_Column);
  for (int column = 0; column < m_Column; ++column) {
    // A column with a blank name keeps its place in m_FieldName but cannot be looked up. Of two
    // columns with the same name, the later one wins.
    if (!m_FieldName[column].empty()) m_FieldNameDic[m_FieldName[column]] = column;
  }
}

void GameDataTableParser::Next() {
  // Stops at the end, so further calls do nothing. A table of three rows or fewer is at its end
  // from the start.
  if (!Eof()) ++m_CurRowNo;
}

std::optional<std::string> GameDataTableParser::GetFieldValue(std::string_view fieldName) const {
  const auto column = m_FieldNameDic.find(fieldName);
  if (Eof() || column == m_FieldNameDic.end()) return std::nullopt;
  // Cells lie row by row: with 5 columns, column 2 of row 3 is cell 3 * 5 + 2 = 17.
  return m_GameData[m_CurRowNo * m_Column + column->second];
}

}  // namespace qianfan
