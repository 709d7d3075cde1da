/*
 * Writes sources into the scratch project, builds it and reads back the files under out/, decoding
 * the packed table and the picture index first. The tests pin down how tables, texts, packed
 * tables and pictures become output, and above all how Simplified Chinese turns into Traditional.
 * The last test builds one project three times to see which files a run writes, keeps and deletes.
 */
#include <zlib.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "compiler_fixture.h"

namespace qianfan::content {
namespace {

using ContentOutputsTest = CompilerFixture;

TEST_F(ContentOutputsTest, TablesConvertOnlyTextColumnsAndHonourExceptions) {
  // Taiwanese phrases too (文件 is 檔案), but never over an exception (窗口 would become 視窗).
  Write("content/traditional.csv",
        "simplified,traditional,scope\n艺术,藝朮,cell\n账,帳,anywhere\n账号,戶頭,anywhere\n窗口,窗口,anywhere\n");
  Write("content/tables/Child/Job_data.csv",
        "ID:id,name:key,flag:raw?,note:text?\n1,艺术,头发,艺术家\n\n2,头发,,转账到账号里\n3,文件,,把文件交到窗口");
  Write("content/tables/sensitiveWords/words_01.csv", "骗子\n");
  ASSERT_EQ(Build(), Errors());

  // The types after the colons leave the header, the blank source line is dropped, and the last
  // row gets a CRLF although its source line had no end.
  EXPECT_EQ(Made("ChineseSimplifiedData/Child/Job_data.csv"),
            "ID,name,flag,note\r\n1,艺术,头发,艺术家\r\n2,头发,,转账到账号里\r\n3,文件,,把文件交到窗口\r\n");
  // A cell exception needs the whole cell: 艺术 becomes 藝朮, but 艺术家 converts as usual. One with the
  // scope anywhere also works inside a text, where the longer 账号 wins over 账, so 转账到账号里 ends as
  // 轉帳到戶頭裡. The raw 头发 is left alone, while the same word in the key column converts.
  EXPECT_EQ(Made("ChineseTraditionalData/Child/Job_data.csv"),
            "ID,name,flag,note\r\n1,藝朮,头发,藝術家\r\n2,頭髮,,轉帳到戶頭裡\r\n3,檔案,,把檔案交到窗口\r\n");
  EXPECT_EQ(Made("ChineseTraditionalData/sensitiveWords/words_01.csv"), "騙子\r\n");
}

TEST_F(ContentOutputsTest, TextsAreMergedAndLongTextsKeepTheirRows) {
  // The last column takes the rest of its line, commas included, so this text needs no quotes.
  Write("content/texts/b.csv", "key,text\ntx_ui_b,买入\\n{0:0,0}, {{好}}\n");
  Write("content/texts/a.csv", "key,text\ntx_ui_a,卖出\n");
  Write("content/long_texts/strExplain.txt", "规则\n\na\\b, c\n");
  ASSERT_EQ(Build(), Errors());

  // Row a comes before row b although b.csv was written first. The typed \n and the placeholders
  // pass through unchanged.
  EXPECT_EQ(Made("Language/Traditional/LanguageTextList.csv"),
            "key,text\r\ntx_ui_a,賣出\r\ntx_ui_b,買入\\n{0:0,0}, {{好}}\r\n");
  // A long text becomes one row: line ends turn into \n, a backslash is doubled so that the two
  // stay distinct, and the final line end is dropped. Names without a source file still get their
  // row, with an empty text.
  EXPECT_EQ(Made("Language/Simplified/LanguageContent.csv"),
            "name,text\r\nBBC_strContent_Android,\r\nBBC_strContent_IOS,\r\nintroduce_text,\r\n"
            "strExplain,规则\\n\\na\\\\b, c\r\nChildExplain,\r\nHeirloomExplain,\r\nQualifyingExplain,\r\n"
            "OnHookExplain,\r\n");
}

TEST_F(ContentOutputsTest, TraditionalTextsQuoteInCornerBrackets) {
  Write("content/traditional.csv", "simplified,traditional,scope\n说“不”,說“不要”,cell\n");
  Write("content/texts/a.csv",
        "key,text\n"
        "tx_ui_a,他说“买”，又说‘卖’。\n"
        "tx_ui_b,“外‘内“深”内’外”\n"
        "tx_ui_c,「货物」页有“狗粮”，「他说“好”」\n"
        "tx_ui_d,Rock’n’roll 与 ”\n"
        "tx_ui_e,说“不”\n");
  ASSERT_EQ(Build(), Errors());

  // Depth decides the bracket, not the mark: ‘卖’ outside other quotes becomes 「賣」, and deeper
  // levels alternate between 『 and 「. Brackets already in the source count as a level, hence 『好』
  // in row c. A ’ with no open ‘ stays, as in Rock’n’roll, but a lone ” still becomes 」. The text
  // put in by an exception is converted too.
  EXPECT_EQ(Made("Language/Traditional/LanguageTextList.csv"),
            "key,text\r\n"
            "tx_ui_a,他說「買」，又說「賣」。\r\n"
            "tx_ui_b,「外『內「深」內』外」\r\n"
            "tx_ui_c,「貨物」頁有「狗糧」，「他說『好』」\r\n"
            "tx_ui_d,Rock’n’roll 與 」\r\n"
            "tx_ui_e,說「不要」\r\n");
  EXPECT_TRUE(Made("Language/Simplified/LanguageTextList.csv").find("他说“买”，又说‘卖’。") != std::string::npos);
}

TEST_F(ContentOutputsTest, APackedTableUnpacksCellForCell) {
  const std::string long_text(300, 'x');  // needs both bytes of its length
  Write("content/packed/LanguageTextDic.csv", "keyName,CN_content\ntitle,远梦, 千帆\nlong," + long_text + "\n");
  ASSERT_EQ(Build(), Errors());

  const std::string file = Made("AutoLanguage/LanguageTextDic.data");
  std::vector<Bytef> bytes(4096);
  // In and out: uncompress takes the room available here and leaves the real length. The vector
  // keeps its 4096 bytes, so the loops below must stop at size.
  uLongf size = bytes.size();
  ASSERT_EQ(uncompress(bytes.data(), &size, reinterpret_cast<const Bytef*>(file.data()), file.size()), Z_OK);
  // The key goes on before compression and therefore comes off after it. It repeats from the very
  // first byte, so the eight leading bytes are covered as well.
  for (size_t i = 0; i < size; ++i) bytes[i] ^= kKey[i % kKey.size()];
  // Two little-endian numbers lead the table, 5 rows and 3 columns, which makes the 15 cells
  // counted below.
  EXPECT_EQ(std::vector(bytes.begin(), bytes.begin() + 8), (std::vector<Bytef>{5, 0, 0, 0, 3, 0, 0, 0}));

  std::vector<std::string> cells;
  // A cell is two length bytes, low one first, and then its text: 300 is stored as 44 and 1, and
  // 44 + 256 * 1 gives it back. The step relies on the cell that the body has just added.
  for (size_t at = 8; at < size; at += 2 + cells.back().size()) {
    cells.emplace_back(reinterpret_cast<const char*>(&bytes[at + 2]), bytes[at] + 256 * bytes[at + 1]);
  }
  ASSERT_EQ(cells.size(), 15u);
  // Takes out the second and third rows, cells 3 to 8, and leaves the header and the two rows of
  // the source.
  cells.erase(cells.begin() + 3, cells.begin() + 9);
  EXPECT_EQ(cells, (std::vector<std::string>{"keyName", "CN_content", "TW_content", "title", "远梦, 千帆", "遠夢, 千帆",
                                             "long", long_text, long_text}));
}

TEST_F(ContentOutputsTest, PicturesAreIndexedWithoutTheirFeatureFolder) {
  // Must pass as it stands: the text tag is only inside a comment, and url(#g) comes before the
  // gradient that it names.
  const std::string svg = R"svg(<?xml version="1.0"?><!-- <text> --><svg viewBox="0 0 1 1">
    <rect fill="url(#g)"/><defs><linearGradient id='g'></linearGradient></defs></svg>)svg";
  Write("content/art/online/Share/x.svg", svg);
  Write("content/icons/a.csv", "name,emoji,tint\ncar,🚗,#112233\nship,⛵,\n");
  ASSERT_EQ(Build(), Errors());

  EXPECT_EQ(Made("art/Share/x.svg"), svg);
  // The folder online is in neither the key nor the path, and the ship, which has no tint of its
  // own, gets the default one.
  EXPECT_EQ(nlohmann::json::parse(Made("pictures.json")), nlohmann::json::parse(R"({
    "Share/x": {"file": "art/Share/x.svg"},
    "car": {"emoji": "🚗", "tint": "#112233"},
    "ship": {"emoji": "⛵", "tint": "#FCEBD0"}})"));
}

TEST_F(ContentOutputsTest, ARebuildTouchesOnlyWhatChangedAndAFailedOneNothing) {
  Write("content/tables/same.csv", "a:int\n1\n");
  Write("content/tables/edited.csv", "a:int\n1\n");
  Write("content/tables/Old/gone.csv", "a:int\n1\n");
  Write("out/foreign.txt", "not ours");
  ASSERT_EQ(Build(), Errors());
  const auto same = root_ / "out/ChineseSimplifiedData/same.csv";
  // Set back by a day, so that a rewrite would show even on a file system with coarse times.
  const auto yesterday = std::filesystem::last_write_time(same) - std::chrono::hours(24);
  std::filesystem::last_write_time(same, yesterday);

  std::filesystem::remove(root_ / "content/tables/Old/gone.csv");
  Write("content/tables/edited.csv", "a:int\nbad\n");
  // One bad cell fails the run, and the good output of the run before stays in place.
  ASSERT_EQ(Build().size(), 1u);
  EXPECT_EQ(Made("ChineseSimplifiedData/edited.csv"), "a\r\n1\r\n");

  Write("content/tables/edited.csv", "a:int\n2\n");
  ASSERT_EQ(Build(), Errors());
  EXPECT_EQ(Made("ChineseSimplifiedData/edited.csv"), "a\r\n2\r\n");
  // Unchanged content is not written again, the output of the removed source goes together with
  // its emptied folder, and a file that the compiler did not make is left alone.
  EXPECT_TRUE(std::filesystem::last_write_time(same) == yesterday);
  EXPECT_FALSE(std::filesystem::exists(root_ / "out/ChineseSimplifiedData/Old"));
  EXPECT_EQ(Made("foreign.txt"), "not ours");
}

}  // namespace
}  // namespace qianfan::content
