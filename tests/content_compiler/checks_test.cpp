/*
 * Feeds the content compiler small faulty files and checks the error it gives for them. The set-up
 * writes content that is correct, so whatever Build reports comes from the file a test adds.
 * ExpectEachReported takes a list of faults one at a time and wants a single error with the right
 * file, row and message; other tests expect no error, or count several at once. Good rows placed
 * above a bad one are therefore tested as well: an error for them would spoil the count.
 */
#include "compiler_fixture.h"

namespace qianfan::content {
namespace {

// Starts from content that defines a little of everything, for faulty files to refer to or clash with.
class ContentChecksTest : public CompilerFixture {
 protected:
  struct Fault {
    std::string file;
    std::string text;
    int row;
    std::string message;
  };

  void SetUp() override {
    CompilerFixture::SetUp();
    Write("content/tables/Shop/goods.csv", "ID:id\n7\n");
    Write("content/icons/a.csv", "name,emoji,tint\ncar,🚗,\n");
    // This text uses only placeholder 1, yet it needs two arguments, since the count follows the
    // highest number. The code checks below rely on that.
    Write("content/texts/a.csv", "key,text\ntx_ui_plain,好\ntx_code_two,{1:N0}\n");
    Write("content/sounds/a.txt", "voice v synth 0.01 sine {1}\nsound ding\nplay v 1 A4\n");
  }

  // Each fault, on its own, must give exactly one error.
  void ExpectEachReported(const std::vector<Fault>& faults) {
    for (const Fault& fault : faults) {
      // Shortened because one fault is over 65,000 characters long.
      SCOPED_TRACE(fault.text.substr(0, 100));
      Write(fault.file, fault.text);
      const Errors errors = Build();
      // Removed before the assertions, as a failed ASSERT leaves the function at once. It is not
      // restored, so a fault written over a file of the set-up would take that file from the
      // faults after it.
      std::filesystem::remove(root_ / fault.file);
      ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
      // Rows are counted from 1 with the header and blank lines included, so a row here is the
      // line an editor shows.
      EXPECT_TRUE(errors[0].starts_with(fault.file + ':' + std::to_string(fault.row) + ": ")) << errors[0];
      EXPECT_NE(errors[0].find(fault.message), std::string::npos) << errors[0];
    }
  }
};

TEST_F(ContentChecksTest, FaultyTables) {
  const std::string file = "content/tables/t.csv";
  // The last good value often stands right above the first bad one: 2147483647 fits 32 bits and
  // 2147483648 does not, though a long takes it. Ids are compared as numbers, so 01 repeats 1. A
  // reference to an unknown table is reported at the cell that uses it and not at the header.
  ExpectEachReported({
      {file, "a:int,b:text\n\n1,x,y\n", 3, "3 cells, but the header has 2"},
      {file, "a:integer\n", 1, "known type"},
      {file, "a:int\n2147483647\n2147483648\n", 3, "32-bit"},
      {file, "a:long\n2147483648\n1.5\n", 3, "64-bit"},
      {file, "a:real\n-0.5\nnan\n", 3, "real number"},
      {file, "a:int?,b:int\n,1\n1,\n", 3, "b: the cell is empty"},
      {file, "a:id\n1\n01\n", 3, "duplicate a '1', first at content/tables/t.csv:2"},
      {file, "a:key\n甲\n甲\n", 3, "duplicate"},
      {file, "a:ref(Shop/goods)\n7\n8\n", 3, "'8' is not an id of Shop/goods"},
      {file, "a:ref(nowhere)\n7\n", 2, "not an id of nowhere"},
      {file, "a:picture\ncar\nbus\n", 3, "'bus' is not a picture"},
      {file, "a:text\n{0\n", 2, "placeholder"},
      {file, "a:int\n1\r\n2\r\n", 2, "CR"},
      {file, "\uFEFFa:int\n1\n", 1, "BOM"},
  });
}

TEST_F(ContentChecksTest, FaultyTextsAndSettings) {
  const std::string file = "content/texts/b.csv";
  // Keys must be unique across files: the first fault repeats one from a.csv. In the escape fault,
  // row 2 holds an escaped backslash before a plain q and passes, while the lone backslash before
  // q in row 3 fails. In the packed table the // rows may repeat, so only the second a is a
  // duplicate. The oversized cell is one byte above the limit of 65535.
  ExpectEachReported({
      {file, "key,text\ntx_ui_plain,又\n", 2, "duplicate text key"},
      {file, "tx_ui_x,好\n", 1, "header"},
      {file, "key,text\ntx_ui_x,\n", 2, "empty"},
      {file, "key,text\ntx_ui_x,{name}\n", 2, "placeholder"},
      {file, "key,text\ntx_ui_x,{0}}\n", 2, "placeholder"},
      {file, "key,text\ntx_ui_x,{0:N0元，共{1}\n", 2, "placeholder"},
      {file, "key,text\ntx_ui_x,\\\\q\\u00A0\ntx_ui_y,\\q\n", 3, "escape"},
      {file, "key,text\ntx_ui_x,好\\\n", 2, "escape"},
      {file, "key,text\ntx_ui_x,\xBA\xC3\n", 2, "UTF-8"},
      {"content/long_texts/strExplian.txt", "好", 1, "no long text"},
      {"content/packed/ChannelConfig.csv", "keyName,config_content\n//,\n//,\na,1\na,2\n", 5, "duplicate"},
      {"content/packed/ChannelConfig.csv", "keyName,config_content\na," + std::string(65536, 'x'), 2, "65535"},
      {"content/settings.json", "{\n\"a\": oops}", 2, "JSON"},
      {"content/settings.json", R"({"packedTableKey": "short"})", 1, "22"},
  });
}

// Texts, table cells, long texts and the packed dictionary all keep the house style of the small marks.
TEST_F(ContentChecksTest, MarksOutsideTheHouseStyle) {
  const std::string texts = "content/texts/b.csv";
  // An ellipsis is two characters long, so three dots, a single character and three of them all
  // fail. An x counts as a multiplication sign beside a number or a placeholder. A middle dot may
  // not have a space beside it inside a line. In a text cell \n is an escape and the row stays 2;
  // in the long text it is a real line break.
  ExpectEachReported({
      {texts, "key,text\ntx_ui_x,正在连接...\n", 2, "ellipsis"},
      {texts, "key,text\ntx_ui_x,正在连接…\n", 2, "ellipsis"},
      {texts, "key,text\ntx_ui_x,嗯………\n", 2, "ellipsis"},
      {texts, "key,text\ntx_ui_x,升级 x 10\n", 2, "×"},
      {texts, "key,text\ntx_ui_x,收益x{0}\n", 2, "×"},
      {texts, "key,text\ntx_ui_x,{0}X\n", 2, "×"},
      {texts, "key,text\ntx_ui_x,进度 {0} %\n", 2, "space before %"},
      {texts, "key,text\ntx_ui_x,广告 · 纯属虚构\n", 2, "·"},
      {texts, "key,text\ntx_ui_x,一\\n二· 三\n", 2, "·"},
      {texts, "key,text\ntx_ui_x,合计:{0}\n", 2, "："},
      {"content/tables/t.csv", "name:key,note:text\n学长·陆远舟,好\n魔术师 · 白霜霜,好\n", 3, "·"},
      {"content/tables/t.csv", "name:key,note:text\n甲,收益x2\n", 2, "×"},
      {"content/long_texts/strExplain.txt", "第一行\n等一下...\n", 2, "ellipsis"},
      {"content/packed/LanguageTextDic.csv", "keyName,CN_content\nmotto,一年一步 · 一生一局\n", 2, "·"},
  });
}

TEST_F(ContentChecksTest, MarksInTheHouseStylePass) {
  // The counterparts that must not be caught: a middle dot with a space at the start of a line, as
  // a bullet, also after an escaped line break; the letter x inside words; colons within a time of
  // day; and a dot without spaces in a name.
  Write("content/texts/b.csv",
        "key,text\n"
        "tx_ui_a,正在连接……\n"
        "tx_ui_b,· 存档在本机\\n· 只记出生日期\n"
        "tx_ui_c,光环加成 ×{0}，Max，box，{1:N0} 元，29.2%\n"
        "tx_ui_d,合计：{0}，00:00:01，魔术师·白霜霜\n");
  EXPECT_EQ(Build(), Errors());
}

TEST_F(ContentChecksTest, FaultyPictures) {
  const std::string file = "content/art/f/x.svg";
  // Ends with a line break, so the faults that follow it stand in row 2.
  const std::string opening = "<svg viewBox=\"0 0 1 1\">\n";
  // Drawings and emoji icons share one set of names, which is why car.svg clashes with the car of
  // the set-up's icon list.
  ExpectEachReported({
      {file, opening + "<text>1</text></svg>", 2, "<text>"},
      {file, opening + "<g style=\"fill:red\"/></svg>", 2, "'style'"},
      {file, opening + "<g fill=\"url(#sky)\"/></svg>", 2, "'sky'"},
      {file, opening + "<g fill=\"red\" fill=\"blue\"/></svg>", 2, "malformed"},
      {file, opening + "<g></svg>", 2, "unpaired"},
      {file, opening + "<g fill=\"re", 2, "malformed"},
      {file, "<svg/>", 1, "viewBox"},
      {"content/art/f/car.svg", opening + "</svg>", 1, "duplicate picture name"},
      {"content/icons/b.csv", "name,emoji,tint\nbus,🚌,red\n", 2, "#RRGGBB"},
  });
}

TEST_F(ContentChecksTest, FaultyRecipes) {
  const std::string file = "content/sounds/b.txt";
  // The parts of a loop must be equally long; the second here has three steps against four and is
  // the one reported. The endless voice lacks the length that the set-up's voice gives to synth,
  // and the error appears at the play line that renders it, not where the voice is defined.
  ExpectEachReported({
      {file, "sound ding\nplay v 1 A4\n", 1, "duplicate sound"},
      {file, "sound s\n", 1, "no notes"},
      {file, "play v 1 A4\n", 1, "expected"},
      {file, "sound s\nplay v 1 A4 H4\n", 2, "'H4' is not a note"},
      {file, "sound s\nplay v 1 A4\nplay w 1 A4\n", 3, "'w' is not a voice"},
      {file, "sound s\npeak 0\nplay v 1 A4\n", 2, "-9"},
      {file, "loop s\nplay v 1 A4 . | A4 .\nplay v 1 A4 . .\n", 3, "lasts 0.30 s"},
      {file, "voice endless synth sine {1}\nsound s\nplay endless 1 A4\n", 3, "SoX"},
  });
}

TEST_F(ContentChecksTest, FaultyCode) {
  // The first line checks that a digit separator and a quoted quotation mark do not hide the
  // string after them. Arguments are counted at the call's own level: commas inside Sum or an
  // inner list do not count, nor does a trailing one, and the a and b of Show do not belong to Tr.
  ExpectEachReported({
      {"code/a.cpp", "int n = 1'000; char c = '\"'; auto k = \"tx_ui_gone\";", 1, "'tx_ui_gone' is not a text key"},
      {"code/a.cpp", "\nTr(\"tx_code_two\", Sum(a, b, \",\"));", 2, "needs 2 argument(s), but gets 1"},
      {"code/a.cpp", "Show(Tr(\"tx_code_two\"), a, b);", 1, "gets 0"},
      {"code/a.h", "AudioSource bell{\"dong\", this};", 1, "'dong' is not a sound"},
      {"code/a.cpp", "icon.SetSprite(\"bus\");", 1, "'bus' is not a picture"},
      {"code/A.qml", "text: Lang.text(\"tx_code_two\", [[a, b],])", 1, "gets 1"},
      {"code/A.qml", "text: Lang.text('tx_code_two')", 1, "gets 0"},
      {"code/A.qml", "Icon {\n  sprite: \"bus\"\n}", 2, "'bus' is not a picture"},
  });
}

TEST_F(ContentChecksTest, CorrectCodePasses) {
  // What the scan must leave alone: keys in comments and raw strings, and prefixes or strings
  // completed at run time. A key outside Tr has no arguments to count. The Tr over two lines gets
  // exactly two, a braced pair and a nested call.
  Write("code/a.cpp", R"code(
    // "tx_ui_in_a_comment" /* and */
    /* "tx_ui_in_a_block" */
    auto json = R"x(a " "tx_ui_in_a_raw_string")x";
    auto prefixes = {"tx_ui_level_", "tx_ui_level" + n, Format("tx_ui_level{}", n), "\" \"tx_ui_quoted"};
    auto later = "tx_code_two";
    Tr("tx_code_two", std::pair{1, 2},
       Tr("tx_ui_plain"));
    AudioSource bell{"ding"};
    SetSprite("car"); SetSprite(""); SetSprite("car_" + n);
  )code");
  // A list passed by name cannot be counted and is accepted, and the word sprite in a conditional
  // is not the property.
  Write("code/A.qml", R"code(
    text: Lang.text("tx_code_two", [a, f(b)]) + Lang.text("tx_code_two", values) + Lang.text("tx_ui_plain", [])
    sprite: "car"
    name: known ? sprite : "none"
  )code");
  EXPECT_EQ(Build(), Errors());
}

// The code matches some cells by their exact spelling, in either script: a Taiwanese phrase must not respell those.
TEST_F(ContentChecksTest, CellsThatTheCodeSpellsOutKeepTheirCharacters) {
  Write("content/tables/t.csv", "sort:text,note:text\n数据,数据\n");  // the phrase for 数据 is 資料
  // The cell would become 資料 and no longer match a comparison with either spelling, so the error
  // points at the code.
  for (const std::string literal : {"数据", "數據"}) {
    SCOPED_TRACE(literal);
    Write("code/a.cpp", "\nif (sort == \"" + literal + "\") return;");
    const Errors errors = Build();
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    EXPECT_TRUE(errors[0].starts_with("code/a.cpp:2: ")) << errors[0];
    EXPECT_NE(errors[0].find("'数据'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("'資料'"), std::string::npos) << errors[0];
  }

  // Fixes the whole cell to 數據. The code still holds the loop's last literal, the same 數據, so the
  // two agree again.
  Write("content/traditional.csv", "simplified,traditional,scope\n数据,數據,cell\n");
  EXPECT_EQ(Build(), Errors());
}

// 范, 岳 and 余 are families: no conversion may turn a name's surname into the 範 of a model, the 嶽 of a mountain or
// the 餘 of a remainder, while 万 and 钟 become 萬 and 鍾 as they should and 万俟 stays a family of two characters.
TEST_F(ContentChecksTest, NamesKeepTheirSurnames) {
  const std::string file = "content/tables/people.csv";
  // Fills rows 1 to 4 with a header and three correct people, so an added person is in row 5. The
  // note holds 余下的, which should change: the surname rule is for the name column.
  const std::string people = "ID:id,name:person,note:text?\n1,万家乐,\n2,学长·钟远舟,余下的\n3,万俟川,\n";
  // The surname is sought after the dot when a title comes first, as with 岳听泉. 余数字 fails because
  // its first two characters form a word of their own.
  ExpectEachReported({
      {file, people + "4,范青柚,\n", 5, "'范青柚' comes out as '範青柚', but its surname is '范'"},
      {file, people + "4,演员·岳听泉,\n", 5, "'嶽聽泉', but its surname is '岳'"},
      {file, people + "4,余数字,\n", 5, "'餘數字', but its surname is '余'"},
      {file, people + "4,岳,\n", 5, "'嶽'"},
      {file, people + "4,肖铁柱,\n", 5, "its surname is '蕭'"},
  });

  Write(file, people + "4,范青柚,\n5,岳,\n");
  // One entry fixes the full name wherever it occurs; the other applies only to a cell that is
  // exactly 岳, so the character still converts elsewhere.
  Write("content/traditional.csv", "simplified,traditional,scope\n范青柚,范青柚,anywhere\n岳,岳,cell\n");
  ASSERT_EQ(Build(), Errors());
  EXPECT_EQ(Made("ChineseTraditionalData/people.csv"),
            "ID,name,note\r\n1,萬家樂,\r\n2,學長·鍾遠舟,餘下的\r\n3,万俟川,\r\n4,范青柚,\r\n5,岳,\r\n");
}

TEST_F(ContentChecksTest, OneRunReportsEveryFault) {
  Write("content/tables/t.csv", "a:int,b:picture\nx,bus\n1\n");
  Write("content/texts/b.csv", "key,text\ntx_ui_x,{\n");
  Write("content/sounds/b.txt", "sound s\n");
  Write("code/a.cpp", "Tr(\"tx_ui_gone\");");
  // Three from the table (x is no integer, bus no picture, row 3 lacks a cell) and one each from
  // the text, the sound and the code.
  EXPECT_EQ(Build().size(), 6u);
}

}  // namespace
}  // namespace qianfan::content
