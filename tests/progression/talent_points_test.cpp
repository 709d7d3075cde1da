/*
 * Follows the points of a finished life from the dialog that announces them to the profile. Each
 * test chooses how many ads were already watched that day, which decides whether doubling is
 * offered.
 */
#include "core/hints/game_hint_controller.h"
#include "progression/talents/hint_for_science_tree_point.h"
#include "talent_panel_test.h"

namespace qianfan {
namespace {

class TalentPointsTest : public GameTest {
 protected:
  // The life earns 600 points, and an achievement whose message waits behind them.
  void EndLife(int adsToday) {
    StartInLife();
    // Starting from zero, the final sum is just what this life earned.
    Profile().sciencePoint = 0;
    Profile().doublePointTimes_AD = adsToday;
    ThePlayer().money = 100'000'000;
    Press("btnAheadRetired");
    Press("btnYes");
    ASSERT_TRUE(RunUntil([this] { return Shows("TalentPointsDialog"); }));
  }
};

TEST_F(TalentPointsTest, TheFourthAdOfADayDoublesThePointsOnce) {
  EndLife(3);
  Press("objBtn_AD");
  WatchAd();
  // A second call after the ad has paid must change nothing: 600 becomes 1,200 and not 2,400.
  Hints().m_HintForScienceTreePoint->SetMsgAfterShare();
  EXPECT_EQ(TextOf("txTitlePoiont"), "1200");
  EXPECT_FALSE(Shows("objBtn_AD"));
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_oneHundredMillion")));

  ReachTitle();
  EXPECT_EQ(Profile().sciencePoint, 1'200);
  EXPECT_EQ(Profile().doublePointTimes, 1);
}

// The share closes the dialog only for a while, and the points stay at 600 when it returns.
TEST_F(TalentPointsTest, AfterThatOnlyAShareWithoutRewardIsOffered) {
  EndLife(4);
  EXPECT_FALSE(Shows("objBtn_AD"));
  Press("objOnlyShareBtn");
  EXPECT_FALSE(Shows("TalentPointsDialog"));
  EXPECT_TRUE(RunUntil([this] { return Shows("TalentPointsDialog"); }));
  EXPECT_EQ(Profile().sciencePoint, 600);
}

}  // namespace
}  // namespace qianfan
