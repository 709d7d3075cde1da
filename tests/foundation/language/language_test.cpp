/*
 * Checks how texts reach the screen: escapes are decoded, packed dictionaries and CSV lists are
 * loaded for a script, and labels look up their key and follow a change of language. The fixture
 * puts a packed text and a packed image dictionary in place before the scene starts. Lookups by
 * key go through the fixture's package, and bad input is expected to leave a logged error and a
 * usable fallback.
 */
#include "foundation/language/language_controller.h"
#include "foundation/language/language_package.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/language/replace_components.h"
#include "foundation/language/util.h"
#include "foundation/language/write_explain.h"
#include "foundation/tables/reade_data_csv.h"
#include "support/bare_host.h"
#include "support/packed_files.h"

namespace qianfan {
namespace {

class LanguageTest : public BareHostTest {
 protected:
  LanguageTest() {
    using packed_files::Layout, packed_files::Pack;
    settings.Set("packedTableKey", std::string(packed_files::kKey));
    // The doubled backslash puts a backslash and an n into the table, so a label that shows a real
    // line break proves that the text was unescaped.
    content.Replace("AutoLanguage/LanguageTextDic.data",
                    Pack(Layout({"keyName", "CN_content", "TW_content"},
                                {{"start", "开\\n始", "開\\n始"}, {"hello", "{0}来了", "{0}來了"}})));
    content.Replace("AutoLanguage/LanguageImgDic.data",
                    Pack(Layout({"keyName", "CN_img_Path", "TW_img_Path"}, {{"logo", "logo_cn", "logo_tw"}})));
    scene.Start();
  }

  ReadeData_CSV reader;
  // Tr and GetText read the texts loaded here without being handed the package, so it has to exist
  // before they are called.
  LanguagePackage package;
};

TEST(UnescapeTest, ReadsEveryKindOfEscape) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {R"(a\n\t\r\\n\,\好)", "a\n\t\r\\n,好"},
      {R"(\u0041\u00e9\u5E06)", "Aé帆"},
      {R"(\ud83d\ude00)", "😀"},
      {R"(\ud83d\u0041\ude00)", "\uFFFDA\uFFFD"},
      {R"(end\)", std::nullopt},
      {R"(\u12)", std::nullopt},
      {R"(\u12xy)", std::nullopt},
  };
  for (const auto& [escaped, text] : cases) EXPECT_EQ(Util::TryUnescape(escaped), text) << escaped;
}

TEST_F(LanguageTest, LoadsTheListsOfTheChosenScript) {
  // Only the first comma separates key and text, so the coal text keeps its own comma and
  // placeholder. The empty text is not stored, and the repeated key is reported while its first
  // text stays.
  content.Replace("Language/Traditional/LanguageTextList.csv", "key,text\r\ncoal,煤礦,{0}\r\nempty,\r\ncoal,again\r\n");
  // Rows are assigned by position, not by name. The blank third row and the absent eighth leave
  // their fields as they were.
  content.Replace("Language/Traditional/LanguageContent.csv",
                  "name,text\r\na,1\r\nb,2\r\nc,\r\nd,4\r\ne,5\r\nf,6\r\ng,7");
  package.introduce_text = package.OnHookExplain = "kept";
  package.LoadLanguageData(LanguageType::ChineseTraditional);

  EXPECT_EQ(log.TakeErrors(), Lines{"语言包表格中第3行附近的key有重复"});
  EXPECT_EQ(package.language.size(), 1u);
  EXPECT_EQ(Tr("coal", 3), "煤礦,3");
  EXPECT_EQ(
      (Lines{package.BBC_strContent_Android, package.BBC_strContent_IOS, package.introduce_text, package.strExplain,
             package.ChildExplain, package.HeirloomExplain, package.QualifyingExplain, package.OnHookExplain}),
      (Lines{"1", "2", "kept", "4", "5", "6", "7", "kept"}));

  // A key without a text comes back as itself, with one error.
  EXPECT_EQ(LanguageController::GetText("empty"), "empty");
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(LanguageTest, BothScriptsHaveAllSyllables) {
  // The value 7 names no script and gets the traditional lists.
  for (const auto& [script, ending] : {std::pair{LanguageType::ChineseSimplified, "滩"},
                                       {LanguageType::ChineseTraditional, "灘"},
                                       {LanguageType{7}, "灘"}}) {
    package.InitName(script);
    // The same package is filled three times, so these sizes also show that a new load replaces
    // the lists instead of adding to them.
    EXPECT_EQ(package.name_01.size(), 40u);
    EXPECT_EQ(package.name_02.size(), 41u);
    EXPECT_EQ(package.name_petroleum_01.size(), 20u);
    EXPECT_EQ(package.name_petroleum_02.size(), 18u);
    EXPECT_EQ(package.name_02.at(1), ending);
  }
}

TEST_F(LanguageTest, LabelsFollowTheLanguageWhileTheyAreLive) {
  auto& label = scene.root().Create<TextReplace>("start");
  auto& logo = scene.root().Create<ImgReplace>("logo");
  EXPECT_EQ(label.text.text(), "开\n始");

  // A hidden label is not updated by the change; it catches up when it is shown again.
  logo.Hide();
  MultiLanguageCtrl::Instance().ChangeLanguagePack(PlatLanguage::zh_TW);
  EXPECT_EQ(label.text.text(), "開\n始");
  EXPECT_EQ(logo.image.sprite(), "logo_cn");
  logo.Show();
  EXPECT_EQ(logo.image.sprite(), "logo_tw");

  // The tables have no Japanese column, and the label falls back to simplified Chinese.
  MultiLanguageCtrl::Instance().ChangeLanguagePack(PlatLanguage::ja);
  EXPECT_EQ(label.text.text(), "开\n始");
}

TEST_F(LanguageTest, ALabelThatIsDeletedWhileLiveSignsOff) {
  {
    Scene other;
    // Declared after the scene, so it is destroyed first, while its parent still exists. A handler
    // left behind would point to a dead label.
    TextReplace label(&other.root(), "start");
    other.Start();
    EXPECT_FALSE(MultiLanguageCtrl::Instance().replace_Handler.empty());
  }
  EXPECT_TRUE(MultiLanguageCtrl::Instance().replace_Handler.empty());
}

TEST_F(LanguageTest, ACodeLabelFillsPlaceholdersOnlyWhenItHasArguments) {
  auto& label = scene.root().Create<CodeTextReplace>("label");
  label.doSet("hello");
  EXPECT_EQ(label.text.text(), "{0}来了");
  label.doSet("hello", {"<b>阿帆</b>"});
  // The tags survive the stripping, so an argument is shown as plain characters and cannot style
  // the label.
  EXPECT_EQ(StripMarkup(label.text.text()), "<b>阿帆</b>来了");
  label.doSet("nothing");
  EXPECT_EQ(label.text.text(), "");
  EXPECT_EQ(log.TakeErrors(), Lines{"不存在文本键值：nothing"});
}

TEST_F(LanguageTest, ADamagedDictionaryLeavesALabelEmpty) {
  // Only the image dictionary is damaged, yet the text label stays empty too. The junk takes
  // effect because the dictionaries are read after this point, not when the scene starts.
  content.Replace("AutoLanguage/LanguageImgDic.data", "junk");
  EXPECT_EQ(scene.root().Create<TextReplace>("start").text.text(), "");
  EXPECT_EQ(log.TakeErrors().at(0), "AutoLanguage/LanguageImgDic.data: the file does not inflate");
}

TEST_F(LanguageTest, ExplanationsAndNamedLabelsShowThePackagesTexts) {
  package.OnHookExplain = "一，二，三";
  package.language["known"] = "有";
  // The full-width commas of the package's text are shown as plain ones.
  EXPECT_EQ(scene.root().Create<WriteOnHookExplain>("help").txContent.text(), "一,二,三");

  auto& known = scene.root().Create<TextReplaceLanguage>("known");
  auto& unknown = scene.root().Create<TextReplaceLanguage>("unknown");
  // An unknown name keeps the text it was placed with, and two frames log the error only once.
  unknown.text.SetText("as placed");
  RunFrames(2);
  EXPECT_EQ(known.text.text(), "有");
  EXPECT_EQ(unknown.text.text(), "as placed");
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace qianfan
