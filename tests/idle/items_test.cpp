/*
 * Plays the idle mode through its buttons and compares purse, levels and manager counts with
 * amounts worked out by hand. A test buys and staffs rows, then lets game time pass with Run. An
 * unmanaged row pays on a press of its collect button, a managed one by itself, so tests of income
 * start from a managed stall and an emptied purse.
 */
#include <cmath>
#include <limits>

#include "idle/idle_test.h"
#include "online/ranked/qualifying_controller.h"

namespace qianfan {
namespace {

using IdleItemsTest = IdleTest;

TEST_F(IdleItemsTest, TheModeOpensOnlyAfterTwoRichLives) {
  StartAtTitle();
  Profile().millionaireTime = 1;
  Press("btnOnHook");
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_OnHookCantOpen", 2)));
  EXPECT_TRUE(Shows("objOnHookLock"));

  // The two kinds of rich life add up: 1 + 1 makes the two that are asked for.
  Profile().oneHundredMillion = 1;
  SaveProfile();
  ReachTitle();
  EXPECT_FALSE(Shows("objOnHookLock"));
  Press("btnOnHook");
  EXPECT_EQ(TextOf("txAsset"), "$100");
}

TEST_F(IdleItemsTest, ItemsAreBoughtInOrderAndPayOnlyWhenCollected) {
  StartIdling();
  Buy(1);
  EXPECT_FALSE(Item(1).tag_unlock);
  Buy(0);
  Buy(1);
  Buy(2);
  EXPECT_EQ(Stage().income, 48);
  EXPECT_FALSE(Item(2).tag_unlock);

  Run(60);
  EXPECT_EQ(Stage().income, 48);
  Press(Row(1, "btnCollect"));
  Run(0.1);
  EXPECT_EQ(Stage().income, 148);
  // Spending does not lower the lifetime income, which begins with the opening 100: 100 + 100.
  EXPECT_EQ(Stage().AllIncome, 200);
  EXPECT_FALSE(Shows(Row(1, "btnCollect")));
}

TEST_F(IdleItemsTest, EachStepHasItsPrice) {
  struct Case {
    const char* step;
    double purse;
    int level;
    double left;
  };
  // From level 1 the stall's levels cost 3, 4.5, 6.75, 10.125 and so on.
  const Case cases[] = {{"x 1", 100, 2, 97},    {"x 10", 400, 11, 61}, {"x 10", 338, 1, 338},
                        {"x Max", 24.5, 5, .5}, {"x Max", 24, 4, 10},  {"x Max", 2, 1, 2}};
  StartIdling();
  Buy(0);
  // The sum is charged without its fraction, but Max compares the purse with the exact one. Four
  // levels cost 24.375: a purse of 24.5 pays 24, while 24 stops after three, 14.25, and pays 14.
  // Ten cost 339.99, so 400 leaves 61 and 338 buys none.
  for (const Case& test : cases) {
    Item(0).curLv = 1;
    ChooseStep(test.step);
    SetPurse(test.purse);
    Press(Row(0, "btnUpgrade"));
    EXPECT_EQ(Item(0).curLv, test.level) << test.step << " with " << test.purse;
    EXPECT_EQ(Stage().income, test.left) << test.step << " with " << test.purse;
  }
}

TEST_F(IdleItemsTest, AStepPastTheHighestLevelIsChargedInFullAndTheRowRecoversOnAnotherStage) {
  StartIdling();
  Buy(0);
  ChooseStep("x 100");
  SetPurse(1e19);
  Press(Row(0, "btnUpgrade"));
  EXPECT_EQ(Item(0).curLv, 30);
  // The price of 100 levels is about 2.4e18, although 29 remain; the tolerance absorbs the
  // rounding of doubles near 1e19.
  EXPECT_NEAR(Stage().income, 1e19 - 6 * std::pow(1.5, 100), 1e6);
  EXPECT_EQ(TextOf(Row(0, "btnUpgrade")), Tr("tx_code_OnHookHighestLv"));
  EXPECT_FALSE(Shows(Row(0, "txCost")));

  Press("btnMap");
  DismissAll();
  Press("listMapItem/1/btnLock");
  Press("btnYes");
  DismissAll();
  Buy(0);
  EXPECT_TRUE(Shows(Row(0, "txCost")));
}

TEST_F(IdleItemsTest, ALevelStepKeepsTheShareOfTheCycleThatIsLeft) {
  StartWithManagedStall();
  Run(7.9);
  RaiseTo(0, 10);
  EXPECT_EQ(TextOf("txHint"), Tr("tx_code_OnHookHintSpeed", "Stall", 2));
  Run(0.1);
  // At 8 of 10 seconds a fifth is left, which is 1 second of the new 5-second cycle.
  EXPECT_NEAR(Item(0).surplusSec, 1, 0.01);
  Run(2);
  EXPECT_FALSE(Shows("IdleToast"));
}

TEST_F(IdleItemsTest, ShortCyclesAreShownPerSecondAndThoseBelowATickArePaidInProportion) {
  StartWithManagedStall();
  RaiseTo(0, 20);
  EXPECT_TRUE(TextOf(Row(0, "txIncome")).ends_with(Tr("tx_code_OnHookSec")));
  EXPECT_FALSE(Shows(Row(0, "txTime")));

  RaiseTo(0, 30);
  Run(0.1);
  SetPurse(0);
  Run(1);
  EXPECT_NEAR(Stage().income, 10 * 30 * 200 / 9.99, 0.1);
}

TEST_F(IdleItemsTest, ManagersAddUpAndAreFreedOnlyByAReplacement) {
  StartWithManagedStall();
  Hire(0, kMultimillionaire, 1);
  Run(10);
  // The managers' factors add up: 1 + 3 gives 40 here, and 3 + 2 gives 50 more below.
  EXPECT_EQ(Stage().income, 40);

  Hire(0, kMultimillionaire, 0);
  EXPECT_TRUE(Shows("IdleManagerDialog")) << "the only one is at work";
  Press("close_Btn");
  Hire(0, kOrdinary, 0);
  EXPECT_EQ(Profile().m_OnHookManagerState.Ordinary, 1);

  // The order matters: the millionaire's arrival frees the multimillionaire, who then frees the
  // ordinary one.
  Hire(0, kMillionaire, 1);
  Hire(0, kMultimillionaire, 0);
  Run(10);
  EXPECT_EQ(Stage().income, 90);
  EXPECT_EQ(FreeManagers(Profile(), OnHookManager_Type::Ordinary), 3);
}

TEST_F(IdleItemsTest, ALifeCountedAsRichTwiceLeavesNoEndlessOrdinaryManagers) {
  StartIdling();
  // Two lives less three rich ones would make -1 ordinary managers, which must count as none.
  Profile().allRound = 2;
  Buy(0);
  Hire(0, kOrdinary);
  EXPECT_FALSE(Item(0).tag_hasManager);
}

TEST_F(IdleItemsTest, LightGradeAchievementsAndMultiplierTimeAllMultiply) {
  // Neither 99 may be applied: 2000 although its judge is 0, 2003 because 50 is not reached. After
  // one achievement 7 replaces 1.5.
  UseTable("OnHookMultiple_data", "ID,judge,addition\n1001,,2\n2000,0,99\n2001,0,1.5\n2002,1,7\n2003,50,99");
  StartWithManagedStall();
  ASSERT_EQ(Registry().m_QualifyingController->curLv->ID, 1001);
  EXPECT_EQ(Idle().allExAddition, 2 * 1.5);

  Stage().formerLight = 100;
  Profile().dieAlone = 1;
  Profile().diamond = 10;
  Press("btnMulTime");
  PayWithDiamonds();
  Run(10);
  EXPECT_EQ(Stage().income, 10 * 3 * 2 * 7 * 5);
}

TEST_F(IdleItemsTest, MoneyStopsAtTheLargestDoubleAndTheProfileStaysReadable) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  StartWithManagedStall();
  // Ten times this overflows to infinity unless the income is capped.
  Item(0).soloAdditionMul = kLargest;
  Run(20);
  EXPECT_EQ(Stage().income, kLargest);
  ChooseStep("x Max");
  Press(Row(0, "btnUpgrade"));
  EXPECT_EQ(Item(0).curLv, 30);

  CloseFor(3600);
  Press("btnAD");
  WatchAd();
  EXPECT_EQ(Stage().income, kLargest);
  EXPECT_EQ(Stage().AllIncome, kLargest);
}

TEST_F(IdleItemsTest, AnItemOfNoStageAndAnUnknownPartnerAreLoggedAndSkipped) {
  // Lost names stage 12, which the stage table lacks, and the stage names partner 9999: one error
  // each.
  UseTable("OnHookItem_data", "header\n1,Lost,12,2,1,1,1,2,idle_guide,1\n2,Kept,1,2,1,1,1,2,idle_guide,1");
  UseTable("OnHookCheckPoint_data", "header\n1,1,Home,1,0,0,0,idle_stage_1,0,0,0,9999,home");
  StartIdling();
  EXPECT_EQ(log.TakeErrors().size(), 2);
  EXPECT_EQ(RowsOf("listItems").size(), 1);
  Press("btnMap");
  EXPECT_FALSE(Shows("btnFere"));
}

}  // namespace
}  // namespace qianfan
