#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qianfan {

// Walks the data rows of a packed table. The file is a zlib stream of bytes that are XOR-ed with the setting
// "packedTableKey": a row count, a column count and the cells. Row 0 names the columns; data begins at row 3.
class GameDataTableParser {
 public:
  // `path` is a content file. Throws std::runtime_error when it is missing or damaged.
  explicit GameDataTableParser(const std::string& path);

  bool Eof() const { return m_CurRowNo >= m_Row; }
  void Next();
  // Of the current row. Nothing at the end, or when no column has that name.
  std::optional<std::string> GetFieldValue(std::string_view fieldName) const;
  const std::vector<std::string>& FieldName() const { return m_FieldName; }

 private:
  static constexpr int kFirstDataRow = 3;

  void Decode(std::string_view bytes);

  int m_Row = 0;
  int m_Column = 0;
  int m_CurRowNo = kFirstDataRow;
  std::vector<std::string> m_FieldName;
  std::map<std::string, int, std::less<>> m_FieldNameDic;
  std::vector<std::string> m_GameData;  // row by row, the header rows included
};

}  // namespace qianfan
