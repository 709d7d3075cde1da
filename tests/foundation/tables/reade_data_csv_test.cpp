/*
 * Checks the CSV reader in its two modes and the table rows built on top of it. Load puts a text
 * into the folder of the simplified script and reads it as a table, while LoadList reads a
 * language list, which has rules of its own. Both return the reader's own grid, so the next load
 * changes what an earlier reference shows. Faulty cells read as zero or as an empty text and leave
 * an error in the log, which the tests take out to compare.
 */
#include "foundation/tables/reade_data_csv.h"

#include "engine/base/text.h"
#include "foundation/tables/table.h"
#include "support/bare_host.h"

namespace qianfan {
namespace {

using Grid = std::vector<std::vector<std::string>>;

class CsvTest : public BareHostTest {
 protected:
  CsvTest() { reader.SetDataPath(0); }

  const Grid& Load(std::string text) {
    content.Replace("ChineseSimplifiedData/goods.csv", std::move(text));
    reader.LoadFile("goods");
    return reader.m_ArrayData;
  }
  const Grid& LoadList(std::string text) {
    content.Replace("list.csv", std::move(text));
    // The 2 selects the list mode, which looks for the file outside the script folders.
    reader.LoadFile("list", 2);
    return reader.m_ArrayData;
  }

  ReadeData_CSV reader;
};

TEST_F(CsvTest, CutsAtCrLfAndAtEveryComma) {
  // Quotes have no meaning here, so "x,y" falls into two cells. An empty line gives no row, but a
  // lone comma gives a row of two empty cells.
  EXPECT_EQ(Load("a,b\r\n\r\n,\r\n \"x,y\",,z\r\n"), (Grid{{"a", "b"}, {"", ""}, {" \"x", "y\"", "", "z"}}));
  // A line feed without a carriage return ends no row and stays in the cell.
  EXPECT_EQ(Load("a\nb,c\n"), (Grid{{"a\nb", "c\n"}}));
}

TEST_F(CsvTest, EachScriptHasItsFolderAndAMissingTableIsEmpty) {
  Load("简");
  content.Replace("ChineseTraditionalData/goods.csv", "簡");
  reader.SetDataPath(1);
  reader.LoadFile("goods");
  EXPECT_EQ(reader.m_ArrayData, Grid{{"簡"}});
  // A missing table must also clear the rows of the one read before.
  reader.LoadFile("nothing");
  EXPECT_EQ(reader.RowCount(), 0);
}

TEST_F(CsvTest, ABadCellReadsAsNothingAndNamesItsPlace) {
  // Spaces around a number are accepted. 3,000,000,000 is beyond a 32-bit int, so the same cell
  // reads well as a long and as 0 through GetInt.
  Load("header\r\n -7 ,1.5,3000000000,");
  EXPECT_EQ(reader.GetInt(1, 0), -7);
  EXPECT_EQ(reader.GetFloat(1, 1), 1.5f);
  EXPECT_EQ(reader.GetLong(1, 2), 3'000'000'000);
  EXPECT_EQ(log.TakeErrors(), Lines{});

  // The table is named on a line of its own, so the error reads as it always has.
  EXPECT_EQ(reader.GetInt(1, 2), 0);
  // Rows and columns are counted from 0 in the message, just as in the call.
  const std::string intFault = "获得Int值相应单元格数据格式不对，已强制赋默认值0，问题在表第1行，第2列";
  EXPECT_EQ(log.TakeErrors(), Lines{intFault});
  EXPECT_EQ(log.TakeLines(), (Lines{"in table ChineseSimplifiedData/goods:", intFault}));
  EXPECT_EQ(reader.GetLong(1, 1), 0);
  EXPECT_EQ(reader.GetDouble(1, 3), 0);
  EXPECT_EQ(reader.GetFloat(-1, 0), 0);
  EXPECT_EQ(reader.GetString(0, 1), "");
  EXPECT_EQ(reader.GetObject(2, -1), "");
  EXPECT_EQ(log.TakeErrors(),
            (Lines{"获得Long值相应单元格数据格式不对，已强制赋默认值0，问题在表第1行，第1列",
                   "获得double值相应单元格数据格式不对，已强制赋默认值0，问题在表第1行，第3列",
                   "获得float值相应单元格数据格式不对，已强制赋默认值0，问题在表第-1行，第0列",
                   "读取字符串失败，行0 列1 没有这个单元格", "读取字符串失败，行2 列-1 没有这个单元格"}));
}

TEST_F(CsvTest, ALanguageListIsUnescapedAndCutAtItsFirstComma) {
  // The first comma alone divides key and text, so later commas stay. An empty half is dropped,
  // which leaves one cell for "end," and one for ",x,y".
  EXPECT_EQ(LoadList("k,a,b\\nc\r\nend,\r\n,x,y\r\nbare"), (Grid{{"k", "a,b\nc"}, {"end"}, {"x,y"}, {"bare"}}));
  EXPECT_EQ(log.TakeErrors(), Lines{});

  // A backslash at the end spoils the whole text: even the valid \n before it is left as written.
  EXPECT_EQ(LoadList("k,a\\n\\"), (Grid{{"k", "a\\n\\"}}));
  reader.LoadFile("nothing", 2);
  EXPECT_EQ(reader.RowCount(), 0);
  EXPECT_EQ(log.TakeErrors(), (Lines{"not find File!", "not find File!"}));
}

TEST_F(CsvTest, OfTwoRowsWithOneKeyTheFirstIsKept) {
  Load("id,name\r\n1,first\r\n1,second\r\n");
  OrderedMap<int, std::string> names;
  for (const TableRow& row : LoadTable("goods")) row.AddTo(names, row.Int(0), row.Text(1));
  EXPECT_EQ(*names.Find(1), "first");
  // The header is row 0, so the second data row is reported as row 2.
  EXPECT_EQ(log.TakeErrors(), Lines{"ChineseSimplifiedData/goods, row 2: duplicate key"});
}

TEST_F(CsvTest, TruncatedAndMutatedTablesAreSafeToRead) {
  const std::string whole = "id,名称,price\r\n1,玉\\u77f3\\ud83d\\ude00,2.5e3\r\n-2,\\n,99999999999\r\n";
  const auto readAll = [this](const std::string& text) {
    LoadList(text);
    Load(text);
    for (const TableRow& row : LoadTable("goods")) {
      // Runs one column past the last cell, so a read outside the row is tried as well.
      for (int column = 0; column <= row.CellCount(); ++column) {
        EXPECT_FALSE(Contains(row.Text(column), ","));
        row.Int(column), row.Long(column), row.Float(column), row.Double(column);
      }
    }
    // Damaged numbers are expected to log errors, so these are thrown away after each text.
    log.TakeErrors();
  };
  for (std::size_t at = 0; at < whole.size(); ++at) {
    readAll(whole.substr(0, at));
    for (const char byte : {'\0', ',', '\r', '\\', '-', '\xFF'}) readAll(std::string(whole).replace(at, 1, 1, byte));
  }
}

}  // namespace
}  // namespace qianfan
