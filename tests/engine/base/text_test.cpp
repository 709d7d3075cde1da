/*
 * Checks the text helpers on UTF-8, on the game's own markup and on line breaking. Expected
 * results are written out in full, including the invisible joiners that hold a number to its unit.
 */
#include "engine/base/text.h"

#include <gtest/gtest.h>

namespace qianfan {
namespace {

TEST(Text, CountsCharactersAndMendsMalformedBytes) {
  EXPECT_EQ(CharacterCount("a千😀"), 3u);
  EXPECT_EQ(FirstCharacters("千帆远梦", 2), "千帆");
  // In order: a character cut short, an overlong form, a surrogate, a value past U+10FFFF and a
  // byte that UTF-8 never uses. Every bad byte gives one replacement character.
  for (const std::string bad : {"\xE5\x8D", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_EQ(Characters(bad), std::vector<std::string>(bad.size(), "\uFFFD"));
  }
}

TEST(Text, TrimsSplitsAndReplaces) {
  // The wide space U+3000 is trimmed at the ends like any other, while the space inside stays.
  EXPECT_EQ(Trim(" \u3000千 帆\r\n\u3000"), "千 帆");
  EXPECT_EQ(Split(",a,,", ","), (std::vector<std::string_view>{"", "a", "", ""}));
  // Text just put in is not searched again, or this would never end.
  EXPECT_EQ(ReplaceAll("aXa", "a", "aa"), "aaXaa");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Text, OnlyTheGamesOwnTagsAreMarkup) {
  const std::string rich = "<b>" + Colored("涨", "D9381E80") + "</b>\n <img src=x>&<color=#12>";
  // The alpha byte 80 moves from the end of the colour to its front. A colour of two digits is no
  // tag and is shown as typed.
  EXPECT_EQ(MarkupToHtml(rich),
            "<b><font color=\"#80D9381E\">涨</font></b><br>&nbsp;&lt;img src=x&gt;&amp;&lt;color=#12&gt;");
  EXPECT_EQ(StripMarkup(rich), "涨\n <img src=x>&<color=#12>");
}

TEST(Text, AnEscapedNameShowsAsTyped) {
  const std::string name = "</color><b>我";
  EXPECT_EQ(StripMarkup(Colored(EscapeMarkup(name), "FF0000")), name);
  EXPECT_EQ(MarkupToHtml(EscapeMarkup(name)), "&lt;/color&gt;&lt;b&gt;我");
}

TEST(Text, ANumberKeepsItsUnitAndAPhraseStaysWhole) {
  const std::string j = "\u2060";  // where a line may not break
  const std::vector<std::string> phrases = {"一泻千里", "见好就收"};
  const struct {
    std::string text;
    std::string unbroken;
  } cases[] = {
      {"最高10级，8岁起", "最高10" + j + "级，8" + j + "岁起"},
      {"再赚3000万元，等24小时", "再赚3000" + j + "万" + j + "元，等24" + j + "小" + j + "时"},
      {"第5名与第12屆", "第" + j + "5" + j + "名与第" + j + "12" + j + "屆"},
      {"12345", "12345"},
      {"白酒一泻千里，见好就收", "白酒一" + j + "泻" + j + "千" + j + "里，见" + j + "好" + j + "就" + j + "收"},
      // Tags and entities stay as they are, and a unit behind a tag is still held.
      {"<font color=\"#FF10D938\">10</font>岁&lt;<b>一泻</b>千里",
       "<font color=\"#FF10D938\">10</font>" + j + "岁&lt;<b>一" + j + "泻</b>" + j + "千" + j + "里"},
      {"3<" + j + "5个", "3<" + j + "5" + j + "个"},
      {"没有单位的7，和一泻千", "没有单位的7，和一泻千"},
  };
  // The joiner goes between a number and its unit and between the characters of a listed phrase.
  // Numbers without a unit and parts of a phrase come back unchanged.
  for (const auto& c : cases) EXPECT_EQ(WithUnbrokenRuns(c.text, phrases), c.unbroken) << c.text;
}

}  // namespace
}  // namespace qianfan
