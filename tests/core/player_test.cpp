/*
 * Checks the rules for a player's starting cash, wealth, illness and reputation. A test sets
 * fields and data rows directly, fixes the draw with Roll, calls one rule and reads what changed.
 * The chances here come up on draws below their number, so 25 means 0 to 24. Player and registry
 * live on through a test, so the loops must reset what the case before left behind.
 */
#include "core/hints/game_hint_controller.h"
#include "core/registry/game_process_data.h"
#include "core/registry/life_tables.h"
#include "foundation/profile/player_prfs_tools.h"
#include "support/life_test.h"

namespace qianfan {
namespace {

class PlayerRulesTest : public LifeTest {
 protected:
  PlayerRulesTest() { StartInLife(); }

  // The health that a year's change of wealth costs.
  static int CostOfSwing(Money from, Money to) {
    Player& player = ThePlayer();
    const int health = player.health;
    player.lastTotalMoney = from;
    player.money = to;
    player.UpdateCurrentTotalMoney();
    return health - player.health;
  }
};

TEST_F(PlayerRulesTest, EveryLifeStartsRichUntilOneHasEndedRich) {
  Player& player = ThePlayer();
  EXPECT_EQ(player.money, 100'000);
  EXPECT_EQ(player.ill_Money, 1'000'000) << "the very first life is gentle";

  Roll(3);
  player.Init();
  EXPECT_EQ(player.money, 100'000);
  EXPECT_EQ(player.ill_Money, 200'000);
  EXPECT_TRUE(player.tag_starWithNothing);

  // Before this is unlocked, even a roll of 3 leaves the full 100,000.
  Profile().tag_unlockRollIdentity = true;
  // The rolls lie on both sides of each bound: 4 still gives 5,000, 5 and 90 give 10,000, and 91
  // gives 100,000.
  for (const auto& [roll, money] : {std::pair{4, 5'000}, {5, 10'000}, {90, 10'000}, {91, 100'000}}) {
    Roll(roll);
    player.Init();
    EXPECT_EQ(player.money, money) << roll;
  }
}

TEST_F(PlayerRulesTest, EachMilestoneOfWealthIsRecordedOnceAndThePeakIsKept) {
  Player& player = ThePlayer();
  player.m_RecordList.clear();
  // The first sum, at 20, reaches no milestone. The jump at 21 passes four at once and lists each
  // of them, 5,000,000,000 adds one more at 22, and the fall at 23 neither repeats a line nor
  // lowers the peak.
  for (const Money wealth : {999'999L, 1'000'000'000L, 5'000'000'000L, 1'000'000L}) {
    player.money = wealth;
    player.RecordByTotalMoney();
    ++Registry().year;
  }
  EXPECT_EQ(player.m_RecordList, (Lines{"21" + Tr("tx_code_arriveTop3Record"), "21" + Tr("tx_code_arriveBRecord"),
                                        "21" + Tr("tx_code_arriveTRecord"), "21" + Tr("tx_code_arriveERecord"),
                                        "22" + Tr("tx_code_arriveTop2Record")}));
  EXPECT_EQ(player.totalMoneyMax, 5'000'000'000);
}

TEST_F(PlayerRulesTest, ALargeSwingOfLargeWealthMayCostHealth) {
  const struct {
    Money from, to;
    int roll, cost;
  } cases[] = {{1'000'000, 1'600'000, 24, 10}, {1'000'000, 1'600'000, 25, 0}, {1'000'000, 1'500'000, 0, 0},
               {4'000'000, 1'900'000, 0, 10},  {4'000'000, 2'000'000, 0, 0},  {4'000'000, 999'999, 0, 0},
               {0, 1'000'000, 0, 10}};
  for (const auto& [from, to, roll, cost] : cases) {
    Roll(roll);
    EXPECT_EQ(CostOfSwing(from, to), cost) << from << " to " << to;
  }
  ThePlayer().health = 4;
  EXPECT_EQ(CostOfSwing(1'000'000, 2'000'000), 10) << "it does not stop at 0";
}

TEST_F(PlayerRulesTest, TheLastHealthIsLostInATradeAndComesBackAfterTwoYears) {
  ThePlayer().health = 1;
  Buy(kLiquor, 1);
  DismissAll();
  ASSERT_TRUE(Registry().isill);
  EXPECT_TRUE(Shows("objIllState"));
  EXPECT_EQ(GameProcessData::Instance().goToHospitalTimes, 1);
  // Both the shop and the pack answer with the years still to go.
  for (const char* row : {"m_ShopItems/0", "packRows/0"}) {
    Press(row);
    ExpectMessage(Tr("tx_code_isIllTip", 2));
  }

  // The first year leaves one more to wait, and the second ends the illness and restores full
  // health.
  EXPECT_TRUE(Mentions(NextYear(), Tr("tx_code_illStateTip", 1)));
  EXPECT_TRUE(Mentions(NextYear(), Tr("tx_coad_illrecoveryTip")));
  EXPECT_FALSE(Registry().isill);
  EXPECT_EQ(ThePlayer().health, 100);
}

TEST_F(PlayerRulesTest, TheChanceOfIllnessIsThatOfTheLastRowReachedButNeverTheFirst) {
  // A row holds its number, the health from which it applies and the chance in percent. The first
  // row has a chance of 100 so that using it by mistake would show at once: at 19 health even a
  // roll of 0 brings no illness.
  Registry().InHospitalRate_Datas = {{1000, 0, 100}, {1001, 20, 30}, {1002, 60, 5}};
  const struct {
    int health, roll;
    bool ill;
  } cases[] = {{19, 0, false}, {20, 29, true}, {59, 30, false}, {60, 5, false}, {60, 4, true}};
  for (const auto& [health, roll, ill] : cases) {
    // Ends any illness from the case before, which would otherwise count for this one. The health
    // is set afterwards, since recovery changes it.
    ThePlayer().Recover();
    ThePlayer().health = health;
    Roll(roll);
    ThePlayer().UpdateillTime();
    EXPECT_EQ(Registry().isill, ill) << health << " health, roll " << roll;
  }
}

TEST_F(PlayerRulesTest, GoodLuckMaySpareAnIllnessButThenNoRecoveryIsOffered) {
  Player& player = ThePlayer();
  player.tag_resurgence = true;
  // The chance to be spared is 60: 59.9 passes and restores the health, while 60 just misses.
  random.QueueReals({59.9f, 60});
  player.health = 0;
  player.UpdateillTime();
  EXPECT_FALSE(Registry().isill);
  EXPECT_EQ(player.health, 100);

  player.health = 0;
  player.UpdateillTime();
  EXPECT_TRUE(Registry().isill);
  EXPECT_FALSE(Registry().showIllAD);
}

TEST_F(PlayerRulesTest, AReputationPaysByItsRowWhenItsChanceComesUp) {
  Registry().ReputationEvent_TriggerRate_Datas = {{1001, -100, 20}};
  Registry().ReputationEvent_Datas = {{1000, 0, 7, "从不"}, {1001, 10, 2'000, "有名"}, {1002, 50, 0, "白忙"}};
  const struct {
    int reputation, roll;
    double bonus;
    Money paid;
  } cases[] = {{10, 19, 0, 2'000}, {10, 20, 0, 0}, {10, 20, 0.5, 0}, {10, 21, 1.5, 2'000}, {9, 0, 0, 0}, {50, 0, 0, 0}};
  Player& player = ThePlayer();
  for (const auto& [reputation, roll, bonus, paid] : cases) {
    player.money = 0;
    player.reputation = reputation;
    player.reputationTriggerRate = bonus;
    Roll(roll);
    player.TriggerReputationEvent();
    // Brings up the waiting hint, so that DismissAll can return its text.
    Hints().ShowHintText();
    EXPECT_EQ(player.money, paid) << reputation << ", roll " << roll;
    EXPECT_EQ(DismissAll(), paid > 0 ? Lines{"有名"} : Lines{});
  }
  player.ChangeReputation(-20'000);
  // The loop left a reputation of 50; the change would take it far lower, but it stops at this
  // floor.
  EXPECT_EQ(player.reputation, -9'999);
}

}  // namespace
}  // namespace qianfan
