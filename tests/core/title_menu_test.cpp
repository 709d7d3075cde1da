/*
 * Plays the way from the title into a life and back. FirstStartTest begins with a new profile,
 * which needs an accepted name and then passes through the guide before the summary button opens.
 * TitleMenuRulesTest begins at the title of a player who is past that, and checks the daily reset
 * and what a rename and the sound switch leave behind. Both act through named widgets and read the
 * result from the profile or the registry.
 */
#include "core/life/guid_controller.h"
#include "economy/market/item_data.h"
#include "economy/market/shop_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "support/life_test.h"

namespace qianfan {
namespace {

class FirstStartTest : public LifeTest {
 protected:
  FirstStartTest() {
    // Makes 坏词 the listed word that the name tests rely on.
    UseTable("sensitiveWords/words_01", "坏词");
    ReachTitle();
  }

  void Name(std::string_view typed) {
    Type("input", typed);
    Press("btnOk");
  }

  void BeginFirstLife() {
    Press("btnStart");
    Name("阿帆");
    DismissAll();
    BeginLife();
  }

  static Lines Market() {
    Lines goods;
    for (const Item_Shop* row : Registry().m_ShopCtrl->m_ShopItems) goods.push_back(row->data->name);
    return goods;
  }
};

TEST_F(FirstStartTest, NoLifeBeginsWithoutANameAndOnlyWholeListedWordsAreRefused) {
  EXPECT_FALSE(CanPress("btnSummary"));
  Press("btnStart");
  // The second name is refused although a space splits the listed word, so spaces do not hide it.
  const std::pair<const char*, const char*> refusals[] = {{"  ", "tx_code_nameNone"},
                                                          {" 坏 词", "tx_code_nameSensitiveWord"}};
  for (const auto& [typed, why] : refusals) {
    Name(typed);
    EXPECT_EQ(dynamic_cast<ui::Input&>(*Find("input")).placeholder(), Tr(why));
  }
  Run(2);
  EXPECT_FALSE(Registry().isGameStart);

  // Holds the listed word inside a longer name, which is accepted, and is stored with its leading
  // space.
  Name(" 不是坏词");
  ReachTitle();
  EXPECT_EQ(Profile().name, " 不是坏词");
}

TEST_F(FirstStartTest, TheGuidesTradeGainsAndItsEndOpensTheMenuForGood) {
  BeginFirstLife();
  EXPECT_EQ(Market(), Lines{"手机"});
  EXPECT_TRUE(Shows("guid_01"));
  Press("m_ShopItems/0");
  EXPECT_FALSE(CanPress("close_Btn"));
  Press("btnBuy");
  EXPECT_TRUE(Shows("guid_02"));
  // The guide's year is fixed: the phone just bought rises and the liquor falls, so the sale that
  // follows brings a gain.
  EXPECT_TRUE(Mentions(NextYear(), "手机涨了\n\n白酒跌了"));
  EXPECT_TRUE(Shows("guid_03"));
  Press("packRows/0");
  Press("btnSell");
  EXPECT_EQ(ThePlayer().money, 200'000);
  EXPECT_TRUE(GuidController::IsPending());
  Press("GuideSummary/btnOk");
  EXPECT_FALSE(GuidController::IsPending());

  Profile().tag_scienceTreeGuid = true;
  Retire();
  LeaveSettlement();
  EXPECT_TRUE(CanPress("btnSummary"));
  EXPECT_FALSE(Shows("guidTouch_Obj"));
}

TEST_F(FirstStartTest, ATapOnTheGuidesWordsMovesItOn) {
  BeginFirstLife();
  for (const char* panel : {"guid_01", "guid_02", "guid_03"}) {
    ASSERT_TRUE(Shows(panel));
    Press(std::string(panel) + "/guideTap");
    EXPECT_FALSE(Shows(panel));
  }
  EXPECT_TRUE(Shows("GuideSummary"));
  Press("GuideSummary/btnOk");
  EXPECT_FALSE(GuidController::IsPending());
}

TEST_F(FirstStartTest, TheGuidesMarketKeepsThePhoneAndTheLiquorWhateverIsOnSale) {
  BeginFirstLife();
  // The phone is off sale, and the liquor is last when it is drawn to go.
  auto& onSale = Registry().itemMidDatas;
  // Takes the pointer out first, because the entry is erased below and then added again at the
  // end.
  ItemData* liquor = *onSale.Find(1005);
  for (const int id : {1002, 1005, 1008}) onSale.erase(id);
  onSale.Add(1005, liquor);
  random.Always(1, 6, 5);
  NextYear();
  EXPECT_EQ(Market(), (Lines{"手机", "黄金", "进口车", "种子", "白酒"}));
}

class TitleMenuRulesTest : public LifeTest {
 protected:
  TitleMenuRulesTest() { StartAtTitle(); }

  bool DailyCountsAreReset() {
    // A count of 1 serves as the marker: if it is back at 0 after 1.1 seconds, the reset has run.
    // Each call therefore overwrites shareTime.
    Profile().shareTime = 1;
    Run(1.1);
    return Profile().shareTime == 0;
  }
};

TEST_F(TitleMenuRulesTest, DailyCountsAreResetOncePerDateAlsoAfterALife) {
  BeginLife();
  Retire();
  LeaveSettlement();
  // One hour before midnight the date is still the one already counted; the next step crosses into
  // a new day by that hour alone.
  clock.now = MakeDateTime(2026, 3, 4, 23);
  EXPECT_FALSE(DailyCountsAreReset());
  clock.now = MakeDateTime(2026, 3, 5, 0);
  EXPECT_TRUE(DailyCountsAreReset());
  EXPECT_FALSE(DailyCountsAreReset());

  // Text that is no date counts as another day, and is replaced by the reset, or the second check
  // would reset again.
  Profile().shareFormerTime = "昨天";
  EXPECT_TRUE(DailyCountsAreReset());
  EXPECT_FALSE(DailyCountsAreReset());
}

TEST_F(TitleMenuRulesTest, ANewNameIsTrimmedAndLastsLikeTheSoundSwitch) {
  Press("btnSound");
  Press("btnSummary");
  Press("btnRename");
  Type("input", " 远梦 ");
  Press("btnOk");
  EXPECT_EQ(TextOf("SummaryDialog/txName"), "远梦");

  ReachTitle();
  EXPECT_EQ(Profile().name, "远梦");
  // Drops the sounds of the earlier presses, so a silent press here shows that the switch
  // outlasted the return to the title.
  audio.played.clear();
  Press("btnSummary");
  EXPECT_EQ(audio.played, Lines{});
}

}  // namespace
}  // namespace qianfan
