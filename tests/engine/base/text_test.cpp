#include "engine/base/text.h"

#include <gtest/gtest.h>

namespace qianfan {
namespace {

TEST(Text, CountsCharactersAndMendsMalformedBytes) {
  EXPECT_EQ(CharacterCount("a千😀"), 3u);
  EXPECT_EQ(FirstCharacters("千帆远梦", 2), "千帆");
  for (const std::string bad : {"\xE5\x8D", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_EQ(Characters(bad), std::vector<std::string>(bad.size(), "\uFFFD"));
  }
}

TEST(Text, TrimsSplitsAndReplaces) {
  EXPECT_EQ(Trim(" \u3000千 帆\r\n\u3000"), "千 帆");
  EXPECT_EQ(Split(",a,,", ","), (std::vector<std::string_view>{"", "a", "", ""}));
  EXPECT_EQ(ReplaceAll("aXa", "a", "aa"), "aaXaa");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Text, OnlyTheGamesOwnTagsAreMarkup) {
  const std::string rich = "<b>" + Colored("涨", "D9381E80") + "</b>\n <img src=x>&<color=#12>";
  EXPECT_EQ(MarkupToHtml(rich),
            "<b><font color=\"#80D9381E\">涨</font></b><br>&nbsp;&lt;img src=x&gt;&amp;&lt;color=#12&gt;");
  EXPECT_EQ(StripMarkup(rich), "涨\n <img src=x>&<color=#12>");
}

TEST(Text, AnEscapedNameShowsAsTyped) {
  const std::string name = "</color><b>我";
  EXPECT_EQ(StripMarkup(Colored(EscapeMarkup(name), "FF0000")), name);
  EXPECT_EQ(MarkupToHtml(EscapeMarkup(name)), "&lt;/color&gt;&lt;b&gt;我");
}

}  // namespace
}  // namespace qianfan
