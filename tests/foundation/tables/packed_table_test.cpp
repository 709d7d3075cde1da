/*
 * Checks the reader of packed tables and the config class that builds a dictionary from one.
 * Layout makes the plain bytes of a table and Pack turns them into a file, so a test can damage
 * either layer by itself. The file is put into the content under kPath, and the parser or Prices
 * then reads it with the key from the settings. Bad input has to end in a std::runtime_error, and
 * a failed load must not be remembered.
 */
#include "foundation/tables/packed_table.h"

#include <climits>
#include <stdexcept>

#include "support/bare_host.h"
#include "support/packed_files.h"

namespace qianfan {
namespace {

using packed_files::Layout;
using packed_files::LittleEndian;
using packed_files::Pack;

class Prices : public AbstractConfig<Prices> {
 public:
  Dictionary values;

 private:
  std::string FileName() const override { return "Prices.data"; }
  void MakeDic(const GameDataTableParser& parse) override {
    // Rows for which KeyName gives nothing are left out, here those with an empty key or with //
    // in it. A key that occurs twice makes the load throw.
    if (const auto key = KeyName(parse)) AddUnique(values, *key, parse.GetFieldValue("value").value_or(""));
  }
};

class PackedTableTest : public BareHostTest {
 protected:
  static constexpr char kPath[] = "AutoConfig/Prices.data";

  PackedTableTest() { settings.Set("packedTableKey", std::string(packed_files::kKey)); }

  // Any other exception, such as that of a huge allocation, fails the test.
  bool Refuses(std::string file) {
    // Reads through to the last row, since damage may show up in the constructor or not before a
    // later row.
    content.Replace(kPath, std::move(file));
    try {
      for (GameDataTableParser parse(kPath); !parse.Eof(); parse.Next()) parse.GetFieldValue("value");
      return false;
    } catch (const std::runtime_error&) {
      return true;
    }
  }

  // Begins with two counts of four bytes each, rows and then columns, which is why a test below
  // replaces the first 8 bytes.
  const std::string sound = Layout({"keyName", "value"}, {{"tea", "茶"}, {"", "x"}, {"a // b", "x"}, {"rice", ""}});
};

TEST_F(PackedTableTest, ReadsBackCellForCell) {
  const std::string longest(65'535, 'x');
  // Of two columns with one name the later wins, and a column without a name cannot be read.
  content.Replace(kPath, Pack(Layout({"a", "", "b", "a"}, {{"early", "nameless", longest, "late"}, {"", "", "", ""}})));
  GameDataTableParser parse(kPath);
  EXPECT_EQ(parse.GetFieldValue("a"), "late");
  EXPECT_EQ(parse.GetFieldValue("b"), longest);
  EXPECT_EQ(parse.GetFieldValue(""), std::nullopt);
  parse.Next();
  EXPECT_EQ(parse.GetFieldValue("b"), "");
  parse.Next();
  EXPECT_TRUE(parse.Eof());
  // Past the last row there is no value at all, unlike an empty cell, which reads as an empty
  // text.
  EXPECT_EQ(parse.GetFieldValue("b"), std::nullopt);
}

TEST_F(PackedTableTest, AFailedLoadIsTriedAgainAndAGoodOneIsKept) {
  EXPECT_THROW(Prices::Instance(), std::runtime_error);
  content.Replace(kPath, Pack(Layout({"keyName", "value"}, {{"tea", "1"}, {"tea", "2"}})));
  EXPECT_THROW(Prices::Instance(), std::runtime_error);

  content.Replace(kPath, Pack(sound));
  Prices::Instance();
  // With the file gone, the next call can succeed only from the instance already loaded.
  content.Replace(kPath, std::nullopt);
  EXPECT_EQ(Prices::Instance().values, (PackedTable::Dictionary{{"tea", "茶"}, {"rice", ""}}));
}

TEST_F(PackedTableTest, RefusesCountsThatTheDataCannotHold) {
  // Some pairs would pass a check of the product alone: -7 times -2 is 14, and 65,536 times 65,536
  // is 2 to the 32nd, which wraps to 0 in 32 bits.
  const std::pair<int, int> counts[] = {{-1, 2},         {7, -2}, {-7, -2}, {8, 2}, {INT_MAX, 0}, {INT_MAX, INT_MAX},
                                        {65'536, 65'536}};
  for (const auto& [rows, columns] : counts) {
    EXPECT_TRUE(Refuses(Pack(LittleEndian(rows, 4) + LittleEndian(columns, 4) + sound.substr(8))))
        << rows << " x " << columns;
  }
  // Without rows no cell is needed, so even the largest column count is accepted.
  EXPECT_FALSE(Refuses(Pack(LittleEndian(0, 4) + LittleEndian(INT_MAX, 4))));
}

TEST_F(PackedTableTest, RefusesAnotherKey) {
  for (const char* key : {"", "another key, as long.."}) {
    settings.Set("packedTableKey", std::string(key));
    EXPECT_TRUE(Refuses(Pack(sound)));
  }
}

TEST_F(PackedTableTest, RefusesEveryTruncationAndSurvivesEveryMutation) {
  const std::string file = Pack(sound);
  for (std::size_t size = 0; size < file.size(); ++size) EXPECT_TRUE(Refuses(file.substr(0, size))) << size;
  // Cut before packing, the file itself is whole, so the fault is left for the table reader to
  // find.
  for (std::size_t size = 0; size < sound.size(); ++size) EXPECT_TRUE(Refuses(Pack(sound.substr(0, size)))) << size;
  for (const char byte : {'\0', '\x01', '\x7F', '\xFF'}) {
    // The answer is ignored, because a changed byte may still give a readable table. What fails
    // the test is a crash or an exception of another type.
    for (std::size_t at = 0; at < file.size(); ++at) Refuses(std::string(file).replace(at, 1, 1, byte));
    for (std::size_t at = 0; at < sound.size(); ++at) Refuses(Pack(std::string(sound).replace(at, 1, 1, byte)));
  }
}

}  // namespace
}  // namespace qianfan
