/*
 * Plays ranked matches from the ranked tab to the settlement, and season changes, checking points,
 * tiers and rewards. BeginMatch sets the points and pays the entry, PlayToTheEnd fixes the place
 * by setting the player's fortune against the best rival's, CountPoints runs the settlement's
 * count and Leave returns to the title; they are called in that order. Points are read from the
 * saved profile, except where a test looks at the controller's own copy after a restart.
 */
#include <algorithm>

#include "core/life/ui_controller.h"
#include "core/settlement/game_over_ui_controller.h"
#include "core/title/game_strart_controller.h"
#include "online/match/qualifying_msg_controller.h"
#include "online/ranked/qualifying_controller.h"
#include "online/server/location_by_ip.h"
#include "progression/heirlooms/heirloom_treasure.h"
#include "support/game_test.h"

namespace qianfan {
namespace {

// Rivals retire at 72 and grow by a quarter a year, or double once they have 100,000,000.
class RankedTest : public GameTest {
 protected:
  static int SavedPoints() { return Profile().m_CurQualifyingMsg.curIntegral; }
  static QualifyingMsgController& Match() { return Ranked().m_QualifyingMsgController; }
  // Takes the first in the match's list who is not the player, so a match must have begun.
  static const QualifyingMsgPerson& BestRival() {
    return *std::ranges::find(Match().GetMsgPersons(), false, &QualifyingMsgPerson::tag_isPlayer);
  }

  void OpenRanked() {
    Registry().familyLevel = 20;
    Press("btnStart_qualifying");
  }
  // The points are set before the tab is opened, because the price of entry depends on them; it is
  // already off the saved points when this returns.
  void BeginMatch(int points) {
    Ranked().Test_ToTargetLv(points);
    OpenRanked();
    DismissAll();
    Press("btnMatch");
    ASSERT_TRUE(RunUntil([&] { return Shows("RivalsDialog/btnOk"); }));
    DismissAll();
  }
  // The player ends with that many times the rivals' fortune.
  void PlayToTheEnd(double times) {
    while (!BestRival().CheckRetire()) Ranked().NextYear();
    // The rivals have retired by now, so their fortune is final and the ratio still holds at the
    // settlement.
    ThePlayer().money = RoundToLong(times * static_cast<double>(BestRival().asset));
    Registry().year = ThePlayer().year_Max;
    Press("btnNextYear");
    Press("btnRetire");
    DismissAll();
  }
  // To the end of the count, which takes two seconds of frames as short as a fixed step.
  void CountPoints() {
    Press("objBtnOk");
    Run(4, 0.02);
    DismissAll();
  }
  void Leave() {
    Press("Ok_Button");
    DismissAll();
    Run(3);
  }

  // A player who left the game in `season` with these points opens the ranked tab in a build of `targetSeason`.
  void ReturnIn(int targetSeason, int season, int points) {
    StartAtTitle();
    Profile().tag_FirstTimeInQuailifying = true;
    Profile().curSeason = season;
    Ranked().Test_ToTargetLv(points);
    settings.Set("targetSeason", static_cast<double>(targetSeason));
    ReachTitle();
    OpenRanked();
  }
  void Inherit() {
    Press("btnInherit");
    Run(2);
  }
};

TEST_F(RankedTest, TheFirstMessagesOfAMatchComeUpWhenItsRivalsHaveBeenSeen) {
  StartAtTitle();
  OpenRanked();
  DismissAll();
  Press("btnMatch");
  // With the title gone the first message could appear, so its absence shows that it waits for the
  // rivals' dialog to close.
  ASSERT_TRUE(RunUntil([&] { return Shows("RivalsDialog/btnOk") && !Registry().m_GameStrartController->active(); }));
  EXPECT_FALSE(Shows("hint_UI"));

  Press("RivalsDialog/btnOk");
  EXPECT_TRUE(Shows("hint_UI"));
}

TEST_F(RankedTest, IsLockedBelowFamilyLevel20) {
  StartAtTitle();
  Registry().familyLevel = 19;
  Press("btnStart_qualifying");
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_unlockQualifyingLimit")));
  EXPECT_TRUE(Shows("objRankedLock"));

  Registry().familyLevel = 20;
  Ranked().CheckUnlockQualifying();
  // The second call must add no message: exactly one is dismissed below.
  Ranked().CheckUnlockQualifying();
  EXPECT_EQ(DismissAll().size(), 1);
  EXPECT_FALSE(Shows("objRankedLock"));
}

TEST_F(RankedTest, AMatchLeadsFromEntryToPromotionAndOntoTheWorldList) {
  StartAtTitle();
  BeginMatch(40);
  EXPECT_EQ(SavedPoints(), 37);
  ThePlayer().money = 1'000'000'000'000'000'000;
  for (; Registry().year < ThePlayer().year_Max; ++Registry().year) Ranked().NextYear();
  Press("btnNextYear");
  Press("btnRetire");
  EXPECT_EQ(BestRival().curAge, 70) << "the first press only opens the panel";
  // Two years bring the rival from 70 to retirement at 72, and the third press goes on to the
  // settlement.
  for (int press = 0; press < 3; ++press) Press("RivalsDialog/btnNextYear");
  DismissAll();

  // The change is counted from the 40 before entry, not from the 37 after it: 40 + 15 = 55, which
  // is 10 into the tier that begins at 45.
  EXPECT_EQ(TextOf("RankedSettlement/rows/0/txIntegral"), Tr("tx_code_QualifyingIntegral") + "+15");
  const int reward = GameOverUIController::GetSciencePoint() * 3 / 2;
  EXPECT_EQ(TextOf("txTalentPoint"), ToText(reward));
  // Read after the settlement has paid once, so the ad's share shows as a second, equal sum.
  const int talentPoints = Profile().sciencePoint;
  Press("objBtnDoubleAd");
  WatchAd();
  EXPECT_EQ(Profile().sciencePoint, talentPoints + reward);
  EXPECT_FALSE(Shows("objBtnDoubleAd"));

  CountPoints();
  EXPECT_EQ(TextOf("txLvName"), "白银 III");
  EXPECT_EQ(TextOf("txPoints"), "10 / 45");
  EXPECT_TRUE(Shows("btnShare"));
  EXPECT_EQ(std::ranges::count(audio.played, "QualifyingBigLvUp"), 1);
  Leave();
  EXPECT_FALSE(audio.playing.contains("QualifyingLvSlider"));
  Press("btnTop");
  Run(1);
  EXPECT_EQ(TextOf("tfWorldTop/0/money"), "1,000,000,000,000,000,000");

  Press("close_Btn");
  BeginLife();
  EXPECT_FALSE(Shows("RankedFrame"));
  Retire();
  EXPECT_EQ(SavedPoints(), 55) << "an ordinary life is not scored";
}

TEST_F(RankedTest, ThePlaceIsScoredInTheTierHeldBefore) {
  struct Case {
    int before;
    double times;
    int after;
    const char* change;
    const char* noteKey;
    const char* sound;
  };
  const char* const protect = "tx_code_QualifyingGradeProtect";
  // A gain of 10 is shown for the place alone. Twice the best rival's fortune adds 2 more, 110 +
  // 10 + 2 = 122, and five times adds 3, 420 + 10 + 3 = 433, each with its note; 1.99 times adds
  // nothing. Protection can cut a loss short: 93 stops at 90, while 120 loses 8.
  const Case cases[] = {
      {0, 0.5, 0, "-0", protect, nullptr},
      {16, 0.5, 13, "-3", protect, "QualifyingLvDown"},
      {60, 0.5, 55, "-5", protect, nullptr},
      {93, 0.5, 90, "-3", protect, nullptr},
      {120, 1, 112, "-8", nullptr, nullptr},
      {432, 0.5, 424, "-8", nullptr, "QualifyingLvDown"},
      {95, 1.99, 105, "+10", nullptr, "QualifyingSmallLvUp"},
      {110, 2, 122, "+10\n", "tx_code_QualifyingCaiYunHengTong", nullptr},
      {420, 5, 433, "+10\n", "tx_code_QualifyingFuJiaYiFang", "QualifyingBigLvUp"},
  };
  StartAtTitle();
  for (const Case& match : cases) {
    SCOPED_TRACE(match.before);
    BeginMatch(match.before);
    PlayToTheEnd(match.times);
    // Forgets the sounds of the match, so that those of the count are compared alone.
    audio.played.clear();
    CountPoints();
    EXPECT_EQ(SavedPoints(), match.after);
    EXPECT_EQ(TextOf("txWord"), std::string("积分") + match.change + (match.noteKey ? Tr(match.noteKey) : ""));
    for (const std::string sound : {"QualifyingLvDown", "QualifyingSmallLvUp", "QualifyingBigLvUp"}) {
      // True counts as 1 and false as 0. The null check has to come first, since a string may not
      // be compared with a null pointer.
      EXPECT_EQ(std::ranges::count(audio.played, sound), match.sound && sound == match.sound) << sound;
    }
    const bool topTier = match.after == 433;
    EXPECT_EQ(Shows("points/slider"), !topTier);
    EXPECT_EQ(TextOf("txPoints") == "王者 3", topTier);
    Leave();
  }
  // The climb from 420 earns it; the match that begins at 432 and falls to 424 does not.
  EXPECT_EQ(Profile().Wangzhe, 1);
}

TEST_F(RankedTest, TheCountMayBeLeftAtOnceAndStillAwardsTheTier) {
  StartAtTitle();
  BeginMatch(420);
  PlayToTheEnd(5);
  Press("objBtnOk");
  // A tenth of a second is far short of the two-second count, so points and tier must not depend
  // on reaching its end.
  Run(0.1);
  Press("Ok_Button");
  EXPECT_TRUE(Shows("TitleMenu"));
  EXPECT_EQ(Profile().Wangzhe, 1);
  EXPECT_EQ(SavedPoints(), 433);
  EXPECT_FALSE(audio.playing.contains("QualifyingLvSlider"));
}

TEST_F(RankedTest, LeavingEarlyIsPlaceNineAndQuittingLosesTheEntryPoints) {
  StartAtTitle();
  BeginMatch(120);
  ThePlayer().money = 1'000'000'000'000;
  Registry().year = ThePlayer().year_Max;
  Press("btnAheadRetired");
  Press("btnYes");
  DismissAll();
  EXPECT_EQ(TextOf("rows/7/txRank"), Tr("tx_code_unlockQualifyingRunAway"));
  // Leaving early costs 9 points even with a large fortune; the same 120 loses 8 by playing to a
  // tie.
  EXPECT_EQ(SavedPoints(), 111);
  EXPECT_FALSE(Shows("objBtnDoubleAd")) << "there are no talent points to double";
  CountPoints();
  Leave();

  // Stopping in mid-match leaves the entry price as the whole loss, 3 and 8 points, and the grade
  // follows the lower points.
  for (const auto& [before, after, grade] : {std::tuple{93, 90, 1007}, {432, 424, 1011}}) {
    BeginMatch(before);
    ReachTitle();
    EXPECT_EQ(Ranked().curIntegral, after);
    EXPECT_EQ(Ranked().curLv->ID, grade);
  }
}

TEST_F(RankedTest, RivalsGrowWithThePlayersAgeAndRushOnceTheyAreRich) {
  UseTable("QualifyingRivalCharacter_data", "header\n1001,青铜,1,3,79900000,1,1,0,0,100,100,1001,2001,72,72");
  StartAtTitle();
  Match().tag_keepAge = true;  // left over from an ordinary life
  BeginMatch(0);
  NextYear();
  // 79,900,000 and a quarter is 99,875,000, which comes out rounded. The tag left over from before
  // must not stop this growth.
  EXPECT_EQ(BestRival().asset, 100'000'000);
  // A year in which the player does not age leaves the rivals' fortunes as they are.
  Registry().m_UIController->tag_keepAge = true;
  NextYear();
  EXPECT_EQ(BestRival().asset, 100'000'000);
  NextYear();
  EXPECT_EQ(BestRival().asset, 200'000'000);
  while (!BestRival().CheckRetire()) Ranked().NextYear();
  EXPECT_EQ(BestRival().asset, std::numeric_limits<Money>::max());
}

TEST_F(RankedTest, TheProvinceIsCutAlikeInBothScripts) {
  // The suffix is cut when a name is left in front of it; a suffix that stands alone stays, as
  // does a name without one.
  const std::pair<const char*, const char*> cases[] = {
      {"北京市", "北京"}, {"黑龙江省", "黑龙江"}, {"广西壮族自治区", "广西"},
      {"市", "市"},       {"区", "区"},           {"海外", "海外"}};
  UseTable("Challenge_data", "header");  // the small table's amounts are in one script only
  for (const LanguageType script : {LanguageType::ChineseSimplified, LanguageType::ChineseTraditional}) {
    language = script;
    StartAtTitle();
    for (const auto& [located, shown] : cases) {
      LocationByIP::instance->currentLocation = located;
      EXPECT_EQ(QualifyingMsgPerson::OfPlayer().province, shown);
    }
  }
}

TEST_F(RankedTest, ASavedGradeThatTheTableLacksIsFoundFromThePoints) {
  StartAtTitle();
  // The table has no such grade, so the 105 points decide.
  Profile().m_CurQualifyingMsg = {Qualifying_BigLevel::Zongshi, Qualifying_SmallLevel::Level1, 105};
  SaveProfile();
  ReachTitle();
  EXPECT_EQ(Ranked().curLv->ID, 1008);
  EXPECT_EQ(Profile().m_CurQualifyingMsg.bigLv, Qualifying_BigLevel::Huangjin);
}

TEST_F(RankedTest, ASeasonChangePaysExactlyOnce) {
  struct Case {
    int season, targetSeason, points;
    int newPoints, talentPoints, heirloom, medals;
  };
  // Over two seasons the points are reset twice, 95 to 45 to 15, but a single reward of 500 is
  // paid. The same 150 points bring an heirloom at the end of season 1 and talent points at the
  // end of season 4.
  const Case cases[] = {
      {1, 2, 95, 45, 1000, 0, 0},   {1, 2, 150, 90, 0, 1004, 0}, {2, 3, 440, 105, 0, 1005, 1},
      {3, 4, 441, 150, 0, 1006, 1}, {1, 3, 95, 15, 500, 0, 0},   {4, 5, 150, 90, 500, 0, 0},
  };
  for (const Case& change : cases) {
    SCOPED_TRACE(Format("{0} to {1} with {2}", change.season, change.targetSeason, change.points));
    ReturnIn(change.targetSeason, change.season, change.points);
    const int talentPoints = Profile().sciencePoint;
    // The table is closed without the OK, so the change must still be waiting when the tab is
    // opened again.
    Inherit();
    Press("close_Btn");
    EXPECT_EQ(SavedPoints(), change.points) << "leaving the table changes nothing";

    OpenRanked();
    Inherit();
    Press("btnOk");
    EXPECT_EQ(DismissAll().size(), 1 + change.medals);
    ReachTitle();
    const auto onTheButton = [this](const std::string& image) {
      const auto* picture = dynamic_cast<const ui::Image*>(Find("btnStart_qualifying/" + image));
      // Tells a missing image, "nothing", from one without a sprite, which gives an empty name.
      return picture ? picture->sprite() : "nothing";
    };
    EXPECT_EQ(onTheButton("imgKing"), change.medals ? "qualifying_tier_wangzhe" : "");
    EXPECT_EQ(onTheButton("imgMedal"), change.medals ? "qualifying_medal_1" : "");
    OpenRanked();
    EXPECT_TRUE(Shows("RankedTab"));
    EXPECT_EQ(SavedPoints(), change.newPoints);
    EXPECT_EQ(Profile().sciencePoint, talentPoints + change.talentPoints);
    EXPECT_EQ(OwnedHeirlooms().size(), change.heirloom != 0);
    EXPECT_EQ(ChosenHeirloom() ? ChosenHeirloom()->ID : 0, change.heirloom);
    EXPECT_EQ(Profile().wangzheMedalTime, change.medals);
  }
}

TEST_F(RankedTest, AMissingHeirloomIsNotAnnouncedAndTheSeasonMovesOn) {
  ReturnIn(2, 1, 150);
  // This is the heirloom that 150 points earn in season 1; without it one error is logged, and the
  // season must still advance.
  Registry().m_HeirloomTreasureData.erase(1004);
  Inherit();
  Press("btnOk");
  EXPECT_FALSE(Shows("SeasonRewardDialog"));
  EXPECT_EQ(Profile().curSeason, 2);
  EXPECT_EQ(log.TakeErrors().size(), 1);
}

}  // namespace
}  // namespace qianfan
