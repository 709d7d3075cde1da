/*
 * Checks what one press of the next-year button does, and in what order its news is told.
 * YearlyTurnTest covers the end of a life: the retirement offer, the years bought with diamonds,
 * the kept age and retiring ahead. HintQueueTest fills the hint controller by hand and reads the
 * messages as they are dismissed. Both share the registry's current life, which starts at age 20.
 */
#include "core/hints/game_hint_controller.h"
#include "core/life/ui_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "support/life_test.h"

namespace qianfan {
namespace {

class YearlyTurnTest : public LifeTest {
 protected:
  YearlyTurnTest() {
    StartInLife();
    // One turn from the starting age of 20 reaches retirement.
    ThePlayer().year_Max = 21;
  }

  static UIController& screen() { return *Registry().m_UIController; }
};

TEST_F(YearlyTurnTest, RetirementIsOfferedInPlaceOfATurnAndTheNextPressEndsTheLife) {
  NextYear();
  Press("btnNextYear");
  EXPECT_EQ(Top().name(), "RetirementDialog");
  Press("close_Btn");
  EXPECT_TRUE(Registry().isGameStart);

  Press("btnNextYear");
  EXPECT_TRUE(Shows("SettlementScreen"));
  // Still 21: the press that made the offer and the one that ended the life both left the age
  // alone.
  EXPECT_EQ(Registry().year, 21);
}

TEST_F(YearlyTurnTest, FiveMoreYearsCostTenDiamondsAndAreOfferedOnce) {
  NextYear();
  Press("btnNextYear");
  // One short of the price. The offer stays open after the refusal, so the same button can be
  // pressed again below.
  Profile().diamond = 9;
  Press("objDiamondBtn_Retired");
  ExpectMessage(Tr("tx_code_NotEnoughDiamond"));

  Profile().diamond = 10;
  Press("objDiamondBtn_Retired");
  DismissAll();
  EXPECT_EQ(Profile().diamond, 0);
  // The purchase also takes the turn that the offer had held back: 21 becomes 22, and the limit
  // moves from 21 to 26.
  EXPECT_EQ(TextOf("yera_UI"), "22");
  EXPECT_EQ(TextOf("maxYera_UI"), "26");

  // Four turns lead from 22 to 26, where the next press settles the life without a second offer.
  for (int age = 22; age < 26; ++age) NextYear();
  Press("btnNextYear");
  EXPECT_TRUE(Shows("SettlementScreen"));
}

TEST_F(YearlyTurnTest, AKeptAgeGivesOneMoreWholeTurnEvenAtTheRetirementAge) {
  NextYear();
  // The flag makes the turn keep the age, and the widget is its sign on the screen. The turn must
  // clear both, so that the press after it offers retirement again.
  screen().tag_keepAge = true;
  screen().objKeepAgeNextyear.Show();
  EXPECT_TRUE(Mentions(NextYear(), Tr("tx_code_NoMaskEvent")));
  EXPECT_EQ(Registry().year, 21);
  EXPECT_FALSE(Shows("objKeepAgeNextyear"));
  Press("btnNextYear");
  EXPECT_EQ(Top().name(), "RetirementDialog");
}

TEST_F(YearlyTurnTest, RetiringAsksTheSameAtEveryAgeAndNeverCallsTheLastYearEarly) {
  Press("btnAheadRetired");
  const std::string atTwenty = TextOf("askAheadRetired/txContent");
  Press("close_Btn");
  NextYear();
  ASSERT_EQ(Registry().year, ThePlayer().year_Max);
  Press("btnAheadRetired");
  EXPECT_EQ(TextOf("askAheadRetired/txContent"), atTwenty);
  // The word means "ahead of time", which would be untrue in the last year, where the same text is
  // used.
  EXPECT_FALSE(Contains(atTwenty, "提前")) << atTwenty;
  Press("btnYes");
  EXPECT_TRUE(Shows("SettlementScreen"));
}

TEST_F(YearlyTurnTest, OutsideALifeNoYearPassesAndNothingIsSettled) {
  const auto pressBoth = [] {
    screen().OnClickNextYear();
    screen().AheadRetired();
  };
  Retire();
  pressBoth();
  LeaveSettlement();
  screen().OnClickBeginGame(true);
  // Stops a quarter of a second into the start, when the next life has been asked for but has not
  // begun. The count of one life and the age of 20 show that neither call took effect.
  Run(0.25, 0.05);
  pressBoth();
  EXPECT_EQ(Profile().allRound, 1);
  EXPECT_EQ(Registry().year, 20);
}

TEST_F(YearlyTurnTest, TheIndustryGuideComesWithTheFirstMillionAndOnlyOnce) {
  // Keeps retirement out of the way of the three turns below.
  ThePlayer().year_Max = 70;
  Profile().tag_hasGuidIndustry = false;
  ThePlayer().money = 999'999;
  EXPECT_FALSE(Mentions(NextYear(), Tr("tx_ui_guideIndustry")));
  ThePlayer().money = 1'000'000;
  EXPECT_TRUE(Mentions(NextYear(), Tr("tx_ui_guideIndustry")));
  EXPECT_TRUE(Shows("IndustryPage"));
  EXPECT_FALSE(Mentions(NextYear(), Tr("tx_ui_guideIndustry")));
}

class HintQueueTest : public LifeTest {
 protected:
  HintQueueTest() { StartInLife(); }

  // The least urgent first.
  static void QueueOneOfEach() {
    // Queued in the reverse of the order expected on screen, so a plain first-in, first-out queue
    // would fail.
    GameHintController& hints = Hints();
    hints.ShowAchievementEventHint("成就", true);
    hints.ShowAppointmentHidePersonEventHint("邂逅", true);
    hints.ShowReputarionEventHint("名声", true);
    hints.ShowIsill(3);
    hints.ShowIndusCloseHint("倒闭", 0.5f, 1);
    hints.ShowBBCIncome("公司", BBCHint::BBC_Normal, true);
    hints.ShowIndustryIncome("分红", true);
    hints.ShowItemEventHint("涨，了", true);
    hints.ShowItemEventHint("跌了", false);
    ThePlayer().tag_ShowGoodsMsgYear = true;
    hints.ShowOtherInformEventHint("其一，先到", true);
    hints.ShowOtherInformEventHint("其二", false);
  }
};

TEST_F(HintQueueTest, MessagesComeOneAtATimeByUrgency) {
  QueueOneOfEach();
  Hints().ShowHintText();
  // The full-width comma becomes a plain one in this kind of message, while the goods news below
  // keeps its own.
  EXPECT_EQ(TextOf("txContent"), "其一,先到");
  const Lines inOrder{"其一", "其二", "涨，了\n\n跌了", "分红", "公司", "倒闭", Tr("tx_code_isIllTip", 3), "名声",
                      "邂逅", "成就"};
  // A closure brings news of its own, so others may come between.
  const Lines shown = DismissAll();
  auto next = shown.begin();
  for (const std::string& message : inOrder) {
    // Searches on from the last match, so the messages must come in this order, though others may
    // stand between them. Stepping past a match keeps one text from serving for two messages.
    next = std::find_if(next, shown.end(), [&](const std::string& text) { return Mentions({text}, message); });
    ASSERT_NE(next++, shown.end()) << message;
  }
}

TEST_F(HintQueueTest, AnotherYearInHospitalStartsOnALineOfItsOwn) {
  Hints().ShowIsill(2);
  Hints().ShowIllTimeEvent(3);
  Hints().ShowHintText();
  EXPECT_EQ(TextOf("needWait_Obj/txContent"),
            StripMarkup(Tr("tx_code_isIllTip", 2) + "\n" + Tr("tx_code_illStateTip", 3)));
  // Queued alone, the line must have no line break before it and nothing left of the message
  // already shown.
  Hints().ShowIllTimeEvent(1);
  Hints().ShowHintText();
  EXPECT_EQ(TextOf("needWait_Obj/txContent"), StripMarkup(Tr("tx_code_illStateTip", 1)));
}

TEST_F(HintQueueTest, ANewYearDropsStaleNewsButKeepsWhatHappenedToThePlayer) {
  QueueOneOfEach();
  const Lines shown = NextYear();
  for (const char* kept : {"其二", "名声", "邂逅", "成就"}) EXPECT_TRUE(Mentions(shown, kept)) << kept;
  for (const char* stale : {"跌了", "分红", "公司", "倒闭"}) EXPECT_FALSE(Mentions(shown, stale)) << stale;
}

TEST_F(HintQueueTest, NothingPendingLeaksIntoTheNextLife) {
  Retire();
  // Queued after the life has ended, so nothing in the old life can use these up before the next
  // one starts.
  QueueOneOfEach();
  Hints().tag_showGuidIndustry = true;
  Registry().m_UIController->tag_keepAge = true;
  Registry().m_UIController->objKeepAgeNextyear.Show();
  LeaveSettlement();

  Press("btnStart");
  RunUntil([this] { return !Shows("TitleMenu") && Shows("GameScreen"); });
  // These two messages are the whole of the news; with them gone the game screen is on top, so
  // none of the queued hints came through.
  ExpectMessage(Tr("tx_code_indentityTip_03"));
  ExpectMessage(Tr("tx_code_NoMaskEvent"));
  EXPECT_EQ(Top().name(), "GameScreen");
  EXPECT_FALSE(Shows("objKeepAgeNextyear"));
  // A kept-age flag left over from before would hold the age at 20 here.
  NextYear();
  EXPECT_EQ(Registry().year, 21);
}

}  // namespace
}  // namespace qianfan
