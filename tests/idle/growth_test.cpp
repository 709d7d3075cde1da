/*
 * Checks the ways to grow the idle business: solo upgrades, entrusting it for light, and an
 * advance on an hour's income. The tests press the real buttons and read prices and incomes off
 * the screen, so a helper has to close each panel it opens before the next button is pressed.
 * Entrusting needs light, which follows from AllIncome, so tests set that field instead of earning
 * the money.
 */
#include "idle/idle_test.h"

namespace qianfan {
namespace {

class IdleGrowthTest : public IdleTest {
 protected:
  void BuySoloUpgrade() {
    Press("btnSolo");
    Press("listSoloItems/0/btnUpgrade");
    Press("close_Btn");
  }
  std::string CheapestSoloPrice() {
    Press("btnSolo");
    const std::string price = TextOf("listSoloItems/0/txCost");
    Press("close_Btn");
    return price;
  }
  // A stall at level 3 with one solo upgrade, a purse of 500 and a light of 150 to be had.
  void OpenEntrustPanel() {
    StartWithManagedStall();
    RaiseTo(0, 3);
    // The upgrade costs 10,000, which leaves the 500.
    SetPurse(10'500);
    BuySoloUpgrade();
    EXPECT_FALSE(Shows("btnEntrust"));
    Stage().AllIncome = 1e15;
    // The button appears once a frame has seen the new total income.
    Run(0.1);
    Press("btnEntrust");
  }
};

TEST_F(IdleGrowthTest, SoloUpgradesTripleAnItemAndStayBought) {
  StartWithManagedStall();
  // The first upgrade costs 10,000 and leaves 39,999, one short of the 40,000 for the second, so
  // the second press buys nothing.
  SetPurse(49'999);
  BuySoloUpgrade();
  BuySoloUpgrade();
  EXPECT_EQ(Stage().income, 39'999);
  EXPECT_EQ(TextOf(Row(0, "txIncome")), "$30");

  CloseFor(0);
  DismissAll();
  Press("btnOnHook");
  EXPECT_EQ(CheapestSoloPrice(), "40,000");
  EXPECT_EQ(TextOf(Row(0, "txIncome")), "$30");
}

TEST_F(IdleGrowthTest, APlainEntrustTradesLevelsAndPurseForLight) {
  OpenEntrustPanel();
  Press("btnDefault");
  Press("btnYes");
  Run(2);
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_OnHookCheckEntrustSuccessful", "4")));
  // The price is back at its first step, so the solo upgrade was given up along with the levels.
  EXPECT_EQ(CheapestSoloPrice(), "10,000");
  Run(8);
  // The purse starts again at 100, and the 10 seconds run since then bring one cycle of 10,
  // multiplied by 4 for the light.
  EXPECT_EQ(Stage().income, 100 + 10 * 4);
}

TEST_F(IdleGrowthTest, AnAdOrDiamondsKeepTheLevelsAndNeedTwoNewPointsOfLight) {
  OpenEntrustPanel();
  Press("btnAD");
  WatchAd();
  Run(2);
  DismissAll();
  EXPECT_EQ(TextOf(Row(0, "txIncome")), "$360");
  // Unlike the plain way, this one keeps the purse of 500.
  EXPECT_GE(Stage().income, 500);
  EXPECT_EQ(CheapestSoloPrice(), "10,000");

  Profile().diamond = 10;
  // One point more than the 150 already taken, so all three ways must refuse. The 1.03e15 further
  // down gives 152, which is enough.
  Stage().AllIncome = 1.02e15;  // a light of 151
  for (const char* button : {"btnDefault", "btnAD", "btnDiamond"}) {
    SCOPED_TRACE(button);
    Press("btnEntrust");
    Press(button);
    EXPECT_EQ(Top().name(), "objHint");  // refused before any question or video
    EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_OnHookCantEntrustLight")));
  }
  // The refusal must come before the diamonds are spent.
  EXPECT_EQ(Profile().diamond, 10);
  Stage().AllIncome = 1.03e15;
  Press("btnEntrust");
  PayWithDiamonds();
  EXPECT_EQ(Stage().formerLight, 152);
  EXPECT_EQ(Item(0).curLv, 3);
  EXPECT_EQ(Profile().diamond, 0);
}

TEST_F(IdleGrowthTest, AnHoursAdvanceNeedsAManagerAndItsWaitCanBeSkippedTwiceADay) {
  const auto claim = [this] {
    Press("btnGetIncome");
    WatchAd();
    const Lines messages = DismissAll();
    // Dismissing the messages closed the panel as well, so it is opened again for the next step.
    Press("btnTargetTime");
    return messages;
  };
  StartIdling();
  Buy(0);
  Buy(1);
  Press("btnTargetTime");
  // Both items are owned but neither has a manager, so there is no income to advance.
  EXPECT_TRUE(Mentions(claim(), Tr("tx_code_onHookNeedManager")));
  Press("close_Btn");
  Hire(1, kOrdinary);
  Press("btnTargetTime");

  EXPECT_TRUE(Mentions(claim(), Tr("tx_ui_onHookGetIncome", "51,400")));
  for (int speedUps = 0; speedUps < 2; ++speedUps) {
    Press("btnSpeedUp");
    WatchAd();
    claim();
  }
  // One claim and two more after speed-ups make three advances; ordinary income in the meantime
  // puts the purse above their sum.
  EXPECT_GT(Stage().income, 3 * 51'400);
  EXPECT_FALSE(Shows("btnSpeedUp"));
  EXPECT_FALSE(Shows("btnGetIncome"));
  // The wait goes on while the game is minimised, and 900 seconds are enough to end it.
  Minimise(900);
  Run(0.5);
  EXPECT_TRUE(Shows("btnGetIncome"));
}

}  // namespace
}  // namespace qianfan
