/*
 * Plays the talent tree through its buttons and then looks at the profile, the registry and the
 * next life. Leaf paths count from zero, so chains/0/1 is the second leaf of the first chain, and
 * the family level that opens tabs is the sum of the levels learnt. A test that needs its own
 * table sets it before the launch. Saved purchases are put into the profile at the title and take
 * effect at the next ReachTitle.
 */
#include "core/title/game_strart_controller.h"
#include "family/partners/payment_recreation_roll_fere.h"
#include "progression/talents/science_tree_controller.h"
#include "talent_panel_test.h"

namespace qianfan {
namespace {

using ScienceTreeTest = TalentPanelTest;

// A row with the same value and cost at every level.
std::string LeafRow(int id, int chain, int place, int mark, const char* type, double value, int cost = 10) {
  // The row begins with its line break, so rows can be appended straight to "header". Ten values
  // come before ten costs, one of each for every level.
  std::string row = Format("\n{0},天赋,{1},{2},效果？,{3},,talent_money,10,{4}", id, chain, place, mark, type);
  for (int level = 0; level < 10; ++level) row += "," + ToText(value);
  for (int level = 0; level < 10; ++level) row += "," + ToText(cost);
  return row;
}

// The first level costs 10 and the second 20, so 30 points end at exactly zero.
TEST_F(ScienceTreeTest, ALevelTakesExactlyItsCostAndSurvivesARestart) {
  OpenTalents(30);
  Learn("chains/0/0");
  // Learn would press the leaf and confirm at once. Here the two presses are apart, because the
  // preview of the second level has to be read before it is bought.
  Press("chains/0/0");
  EXPECT_EQ(TextOf("txSkillProperty"), "现金增加\n1000→2000元");
  Press("objCost_Ok");

  ReachTitle();
  EXPECT_EQ(Profile().sciencePoint, 0);
  EXPECT_FALSE(Shows("tip_ScienceTree"));
  Press("btnScienceTree");
  EXPECT_EQ(TextOf("chains/0/0/txLevel"), "2");
  EXPECT_EQ(TextOf("txFamilyLevel"), "2");
}

// One point short of the first level, which costs 10.
TEST_F(ScienceTreeTest, TooFewPointsLeadToTheStoreAndBuyNothing) {
  OpenTalents(9);
  Learn("chains/0/0");
  EXPECT_EQ(Top().name(), "objAdTab");
  Press("btnOk");
  EXPECT_TRUE(Shows("StorePanel/StoreTalent"));
  EXPECT_EQ(Profile().sciencePoint, 9);
  EXPECT_EQ(Registry().familyLevel, 0);
}

// With 1,000 points no purchase can fail for want of points, so a disabled button must come from
// the lock or from the level reached. The second leaf needs the first one learnt and is full at
// two levels.
TEST_F(ScienceTreeTest, LockedAndMasteredLeavesCanOnlyBeLookedAt) {
  OpenTalents(1'000);
  Press("chains/0/1");
  EXPECT_EQ(TextOf("txSkillProperty"), "仓库增加");
  EXPECT_FALSE(CanPress("objCost_Ok"));
  Press("btnOk");

  Learn("chains/0/0");
  Learn("chains/0/1", 2);
  EXPECT_TRUE(Find("chains/0/0/imgBg")->selected());
  EXPECT_EQ(TextOf("chains/0/1/txLevel"), "2");
  Press("chains/0/1");
  EXPECT_TRUE(Mentions({TextOf("txSkillProperty")}, Tr("tx_code_ScienceMaxTip", "仓库增加20格")));
  EXPECT_FALSE(CanPress("objCost_Ok"));
}

// The levels add up across chains: 10 + 1 = 11 leaves the tabs shut, and the next one makes 12.
TEST_F(ScienceTreeTest, TheFamilyLevelOpensTabsAtTwelveAndSixteenAndRankedPlayAtTwenty) {
  OpenTalents(10'000);
  Learn("chains/1/0", 10);
  Learn("chains/0/0");
  EXPECT_EQ(TextOf("chains/1/0/txLevel"), "Max");
  for (const char* tab : {"tabInfluence", "tabGoods", "tabHeirloom"}) {
    Press(tab);
    EXPECT_EQ(DismissAll().size(), 1u) << tab;
    EXPECT_TRUE(Shows("ScienceTreePage")) << tab;
  }

  Learn("chains/0/0");
  Driver::Run(0.1);
  Press("btnStep_RD");
  Press("btnStep_LU");
  EXPECT_EQ(Top().name(), "InfluenceDialog");
  Press("close_Btn");
  EXPECT_FALSE(Shows("tabGoods/lock"));

  Press("tabTree");
  // 12 + 3 = 15 is one short of the heirlooms, the next level makes 16, and four more reach 20.
  Learn("chains/0/0", 3);
  EXPECT_FALSE(Profile().tag_unlockHeirloom);
  Learn("chains/0/0");
  EXPECT_TRUE(Profile().tag_unlockHeirloom);
  Learn("chains/0/0", 4);
  EXPECT_TRUE(Profile().tag_unlockQualifying);
}

// Saved levels are matched by mark, not by row id: the entry 1004 finds the row with id 2004. The
// refund is 2 * 7 for mark 900, 3 * 100 for mark 1004 and 200 for the influence item, 514 in all.
TEST_F(ScienceTreeTest, AChangeOfVersionRefundsLiveAndRetiredPurchasesExactlyOnce) {
  UseTable("ScienceTree_data",
           "header" + LeafRow(1, 1, 1, 900, "int", 1, 7) + LeafRow(2004, 1, 1, 1004, "long", 1, 100));
  StartAtTitle();
  LocalSelfJsonData& profile = Profile();
  profile.sciencePoint = 0;
  profile.scienceTreeVersion = "V1";
  profile.scienceTreeCurLevel = ToJson(ScienceTree_LeafRoot{{{900, 2}, {1004, 3}, {555, 4}}});
  profile.familyInfItemCurLevel = ToJson(FamilyInfluenceItem_Root{{{1002, 5}}});
  SaveProfile();

  // The second start finds the version already brought up to date, so it must show no message and
  // leave the points at 514.
  for (int start = 0; start < 2; ++start) {
    ReachTitle();
    EXPECT_EQ(Mentions(DismissAll(), Tr("tx_code_resetPointTip")), start == 0);
    EXPECT_EQ(Profile().sciencePoint, 2 * 7 + 3 * 100 + 200);
    EXPECT_EQ(Registry().familyLevel, 0);
    EXPECT_FALSE(Registry().FamilyInfluenceItem_Data[1].bought());
  }
  // No row has the mark 555, so there is no cost to refund, and the entry stays in the profile as
  // it was.
  EXPECT_NE(Profile().scienceTreeCurLevel.find(R"({"leafID":555,"curLevel":4})"), std::string::npos);
}

TEST_F(ScienceTreeTest, FaultyRowsAreSkippedAndALevelOutOfRangeIsCut) {
  // The second row repeats the chain and place of the first, and the third has the type "text".
  // The first must survive both.
  UseTable("ScienceTree_data", "header" + LeafRow(1004, 1, 1, 1004, "long", 5) + LeafRow(1001, 1, 1, 1001, "int", 1) +
                                   LeafRow(1003, 2, 1, 1003, "text", 1));
  StartAtTitle();
  EXPECT_EQ(log.TakeErrors().size(), 2u);
  Profile().scienceTreeCurLevel = ToJson(ScienceTree_LeafRoot{{{1004, 99}}});
  SaveProfile();
  ReachTitle();
  // This start may report the rows again. TearDown fails on errors left in the log, so they are
  // taken here without a check.
  log.TakeErrors();
  BeginLife();
  // Level 99 is cut to the ten levels of the row. The value is 5 at every level, and the money
  // rises by that 5 alone, not by 5 for each level.
  EXPECT_EQ(Registry().familyLevel, 10);
  EXPECT_EQ(ThePlayer().money, 100'005);
}

TEST_F(ScienceTreeTest, EveryTalentWorksInEveryLifeWithoutStacking) {
  std::string table = "header";
  // Mark 1001 is worth 1.5, mark 1002 is worth 2.5, and so on to 14.5, so each talent can be told
  // from its neighbours by its effect.
  for (int mark = 1001; mark <= 1014; ++mark) table += LeafRow(mark, mark, 1, mark, "double", mark - 1000 + 0.5);
  UseTable("ScienceTree_data", table);
  // Fourteen talents of one level at 10 points each use up all 140.
  OpenTalents(140);
  for (int chain = 0; chain < 14; ++chain) Learn(Format("chains/{0}/0", chain));
  ReachTitle();
  BeginLife();

  // Taken in the first life, so that a weight which grew or shrank from life to life would show in
  // the later ones.
  const float firstLotteryWeight = ThePlayer().m_Payment_Recreation_RollFere->allWeight;
  for (int life = 0; life < 10; ++life, LiveAgain()) {
    const Player& player = ThePlayer();
    // Halves go to the even neighbour.
    EXPECT_EQ(player.item_MaxCount, 102);
    // 4.5 is rounded to 4 on top of 100,000.
    EXPECT_EQ(player.money, 100'004);
    EXPECT_EQ(TextOf("maxYera_UI"), "80");
    EXPECT_EQ(player.reputation, 10);
    // A talent of 2.5 percent leaves 0.975 of the original weight. Applied again to the reduced
    // weight, it would leave about 0.951 in the second life.
    EXPECT_FLOAT_EQ(Registry().nullFereWeight, Registry().nullFereOriginalWeight * 0.975f);
    EXPECT_FLOAT_EQ(player.m_Payment_Recreation_RollFere->allWeight, firstLotteryWeight);
    EXPECT_EQ((std::vector<double>{player.sealItemUpRate, player.industryRateOfReturn, player.sealIndustryUpRate,
                                   player.discountForAssociate, player.gamblingRate, player.discountForCar,
                                   player.reputationTriggerRate, player.discountForHouse, player.rateForSciencePoint}),
              (std::vector{3.5, 5.5, 6.5, 7.5, 8.5, 11.5, 12.5, 13.5, 1.145}));
  }
}

// The first check matters because two weights of zero would also pass as equal.
TEST_F(ScienceTreeTest, AnUnlearntLotteryTalentStillOpensTheBandOfNobody) {
  StartInLife();
  EXPECT_GT(Registry().nullFereWeight, 0);
  EXPECT_EQ(Registry().nullFereWeight, Registry().nullFereOriginalWeight);
}

TEST_F(ScienceTreeTest, TheGuideLocksTheMenuUntilItHasShownTheFirstTalent) {
  StartInLife();
  Profile().tag_scienceTreeGuid = false;
  Retire();
  LeaveSettlement();
  EXPECT_FALSE(CanPress("btnStart"));
  EXPECT_TRUE(Shows("tip_ScienceTree"));
  Press("btnScienceTree");
  Press("btnGuid");
  EXPECT_EQ(TextOf("txSkillName"), "积蓄");
  Press("close_Btn");
  Press("close_Btn");

  BeginLife();
  Retire();
  LeaveSettlement();
  EXPECT_TRUE(CanPress("btnStart"));
}

// The store button must open the store even while the guide is due, and must not use the guide up:
// it still comes with the next press of btnScienceTree.
TEST_F(ScienceTreeTest, TheStoreLeavesAGuideThatIsDueForLater) {
  StartAtTitle();
  TalentPanel().tag_showGuid = true;
  Press("btnStartStore");
  EXPECT_EQ(Top().name(), "StorePanel");
  Press("close_Btn");
  Press("close_Btn");
  Press("btnScienceTree");
  EXPECT_EQ(Top().name(), "ScienceTreeGuide");
}

// Both guides are due at once here. Each may lock the start button, but not the button of the
// other.
TEST_F(ScienceTreeTest, TheIdleGuideDoesNotLockTheButtonThatThisOnePointsAt) {
  StartInLife();
  Profile().tag_scienceTreeGuid = Profile().tag_onHookGuid = false;
  Profile().millionaireTime = 2;
  Retire();
  LeaveSettlement();
  EXPECT_TRUE(CanPress("btnScienceTree"));
  EXPECT_TRUE(CanPress("btnOnHook"));
  EXPECT_FALSE(CanPress("btnStart"));
}

}  // namespace
}  // namespace qianfan
