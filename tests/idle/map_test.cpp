/*
 * Travels between the stages of the idle mode by way of the map, checking what a move costs, what
 * the stage left behind keeps and what the next one starts with. Tests fill the purse before
 * Travel, because an unlock is paid by the current stage; the 100 seen after a move is the new
 * stage's own.
 */
#include "family/partners/appointment_person.h"
#include "idle/idle_test.h"

namespace qianfan {
namespace {

class IdleMapTest : public IdleTest {
 protected:
  void OpenMap() {
    Press("btnMap");
    DismissAll();
  }
  Lines Travel(int stage, const char* button) {
    OpenMap();
    Press(Format("listMapItem/{0}/{1}", stage, button));
    Press("btnYes");
    return DismissAll();
  }
};

TEST_F(IdleMapTest, UnlockingTakesThePurseOfTheStageBefore) {
  StartIdling();
  // Lifetime income does not pay: the stage costs 1,000,000 from the purse, one more than it
  // holds.
  Stage().AllIncome = 1e9;
  SetPurse(999'999);
  OpenMap();
  Press("listMapItem/1/btnLock");
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_OnHookCheckPointLock")));
  SetPurse(1e12);
  Press("listMapItem/2/btnLock");
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_OnHookCheckPointLock")));

  SetPurse(1e6);
  Press("listMapItem/1/btnLock");
  Press("btnYes");
  DismissAll();
  EXPECT_EQ(TextOf("txStageName"), "Second");
  OpenMap();
  EXPECT_FALSE(Shows("listMapItem/1/txUnlockIncome"));
  EXPECT_TRUE(Shows("listMapItem/2/txUnlockIncome"));
}

TEST_F(IdleMapTest, AStageThatIsLeftKeepsOnlyItsLifetimeIncomeAndItsLight) {
  StartWithManagedStall();
  RaiseTo(0, 12);
  Stage().AllIncome = 5e6;
  Stage().formerLight = 50;
  SetPurse(1e6);
  Travel(1, "btnLock");
  EXPECT_EQ(Idle().allExAddition, 1);
  EXPECT_EQ(Profile().m_OnHookManagerState.Ordinary, 0);
  Run(30);
  EXPECT_EQ(Stage().income, 100);

  CloseFor(0);
  Press("btnOnHook");
  EXPECT_EQ(TextOf(Row(0, "txName")), "Cart");
  Travel(0, "btnRestart");
  EXPECT_EQ(Stage().income, 100);
  EXPECT_EQ(Stage().AllIncome, 5e6);
  Buy(0);
  Run(10);
  Press(Row(0, "btnCollect"));
  Run(0.1);
  // The stall took 2 of the opening 100; its 10 is doubled by the light of 50 that stayed with the
  // stage.
  EXPECT_EQ(Stage().income, 98 + 10 * 2);
}

TEST_F(IdleMapTest, StagesBringTheirPartnersIntoLivesAndEarnAchievements) {
  StartIdling();
  SetPurse(1e6);
  Travel(1, "btnLock");
  Press("close_Btn");
  BeginLife();
  EXPECT_FALSE(FindPartner(4001)->tag_BelongOnHook);
  EXPECT_TRUE(FindPartner(4003)->tag_BelongOnHook);

  CloseFor(0);
  Press("btnOnHook");
  SetPurse(1e7);
  Travel(2, "btnLock");
  EXPECT_EQ(Profile().OnHookBeatSaudi, 1);
}

TEST_F(IdleMapTest, WithoutARunningStageTheMapOffersTheNextOne) {
  StartIdling();
  // Leaves no stage running, so neither the hour closed nor the hour minimised has a stage to earn
  // for.
  Stage().checkPointState = OnHookCheckPoint_State::Restart;
  CloseFor(3600);
  Minimise(3600);
  Press("btnOnHook");
  DismissAll();
  Press("close_Btn");
  EXPECT_TRUE(CanPress("btnOnHook"));

  Press("btnOnHook");
  Press("listMapItem/1/btnOpen");
  Buy(0);
  Hire(0, kOrdinary);
  Run(10);
  // The Cart costs 5 of the 100 and pays 20 in its ten seconds.
  EXPECT_EQ(Stage().income, 95 + 20);
}

}  // namespace
}  // namespace qianfan
