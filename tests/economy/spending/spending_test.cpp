/*
 * Drives the spending tab and the bag with the buttons a player would press, then checks cash,
 * total wealth, reputation, health, records and red dots. The fixture starts a life with
 * 10,000,000 in cash. Buy and Bet dismiss their dialogs and leave the texts in one shared field,
 * which the next purchase or bet overwrites, so a test has to read it at once. NextLife goes
 * through retirement and settlement to show what a new life sets back.
 */
#include "economy/bag/knapsack_controller.h"
#include "economy/spending/payment_controller.h"
#include "engine/base/text.h"
#include "support/game_test.h"

namespace qianfan {
namespace {

class SpendingTest : public GameTest {
 protected:
  SpendingTest() {
    StartInLife();
    ThePlayer().money = 10'000'000;
  }

  void Open(const std::string& category) {
    Press("tabSpending");
    Press("tab" + category);
  }
  void Buy(const std::string& category, int row) {
    Open(category);
    Press("rows/" + std::to_string(row));
    Press("btnPay");
    messages = DismissAll();
  }
  void Sell(const std::string& tab, const std::string& row) {
    Press("tabKnapsack");
    Press(tab);
    Press(row);
    Press("btnSell");
  }
  void Bet(float roll) {
    Open("Recreation");
    Press("btnCasino");
    random.QueueReals({roll});
    Press("btnBet");
    messages = DismissAll();
    // A refused bet never takes its roll. Left in the queue, it would be handed to some later
    // draw.
    random.Forget();
  }
  void NextLife() {
    Retire();
    LeaveSettlement();
    BeginLife();
    // A new life brings its own cash, so the fixture's amount is set again.
    ThePlayer().money = 10'000'000;
  }

  Lines messages;
};

TEST_F(SpendingTest, ACarCostsItsPriceLessBothDiscountsAndExactCashIsEnough) {
  ThePlayer().discountForCar = 10;
  // The discounts add up: 0.8 less 10 % leaves 0.7 of 1,000,000, which is 700,000. Multiplied they
  // would give 720,000.
  Registry().m_PaymentController->payment_Car.discount = 0.8;
  ThePlayer().money = 699'999;
  Buy("Car", 2);  // the hidden row before it has no place in the list
  EXPECT_TRUE(Mentions(messages, Tr("tx_code_NotEnoughMoney_tip")));
  EXPECT_EQ(ThePlayer().GetTotalMoney(), 699'999);

  ThePlayer().money = 700'000;
  Buy("Car", 2);
  EXPECT_EQ(ThePlayer().money, 0);
  // Total wealth counts a car at what was paid for it, so buying moves wealth without changing it.
  EXPECT_EQ(ThePlayer().GetTotalMoney(), 700'000);

  Sell("tabCars", "cars/0");
  EXPECT_EQ(ThePlayer().GetTotalMoney(), 500'000) << "half the table price, whatever was paid";
  EXPECT_TRUE(RowsOf("cars").empty());
}

TEST_F(SpendingTest, EachFurtherCarBringsLessReputationUntilTheNextLife) {
  // The gains are 10, then 7, then 5.
  for (const int reputation : {10, 17, 22}) {
    Buy("Car", 0);
    EXPECT_EQ(ThePlayer().reputation, reputation);
  }
  // A house after three cars still brings its full 15, so cars do not wear down what houses give.
  Buy("DwellingHouse", 1);
  EXPECT_EQ(ThePlayer().reputation, 22 + 15);

  NextLife();
  EXPECT_EQ(Bag().GetKnapsackValues(), 0);
  EXPECT_FALSE(Shows("objKnapsackRedPoint"));
  Buy("Car", 0);
  // 10 again: both the reputation and the count of cars bought start afresh.
  EXPECT_EQ(ThePlayer().reputation, 10);
  EXPECT_EQ(Bag().cars.size(), 1);
}

TEST_F(SpendingTest, DonationsAndRecreationApplyInFullEveryTime) {
  // Starts low enough to leave room for the gains, which end at 64.
  ThePlayer().health = 50;
  for (int times = 0; times < 2; ++times) {
    Buy("Donation", 0);
    Buy("Recreation", 0);
  }
  // A donation and a recreation cost 115,000 together, and the second round brings as much as the
  // first, unlike a second car.
  EXPECT_EQ(ThePlayer().GetTotalMoney(), 10'000'000 - 2 * 115'000);
  EXPECT_EQ(ThePlayer().reputation, 2 * (6 + 2));
  EXPECT_EQ(ThePlayer().health, 50 + 2 * (1 + 6));
}

TEST_F(SpendingTest, RowsAreRefusedWhileIllOrIdle) {
  Open("Car");
  ThePlayer().tag_idleAbout = true;
  Press("rows/0");
  // The refusal comes on pressing the row, before any purchase dialog opens.
  EXPECT_FALSE(Shows("PurchaseDialog"));
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_heirloomIdleAboutAct")));

  // Cleared first, so that illness alone explains the second refusal.
  ThePlayer().tag_idleAbout = false;
  Registry().isill = true;
  ThePlayer().currentillTime = 2;
  Press("rows/0");
  EXPECT_FALSE(Shows("PurchaseDialog"));
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_isIllTip", 2)));
}

TEST_F(SpendingTest, TheBagGroupsUnitsAndSellsTheNewestFirst) {
  Buy("DwellingHouse", 3);
  ThePlayer().discountForHouse = 10;
  Buy("DwellingHouse", 3);
  // 3,000,000 for the first house and 2,700,000 for the second, which had 10 % off.
  EXPECT_EQ(Bag().GetHouseValue(), 5'700'000);
  EXPECT_EQ(Bag().GetHouseCount(), 2);
  EXPECT_EQ(Bag().GetKnapsackChildRollProperty(), 6);
  // Each of the two houses takes 0.05 off a rate of 1, and selling one gives its 0.05 back.
  EXPECT_FLOAT_EQ(ThePlayer().increseRollFereRate, 0.9f);
  Press("tabKnapsack");
  EXPECT_EQ(TextOf("houses/0/txNum"), "x2");

  const int reputation = ThePlayer().reputation;
  Sell("tabHouses", "houses/0");
  EXPECT_EQ(TextOf("houses/0/txNum"), "x1");
  // The house bought at a discount went first. Had the older one been sold, 2,700,000 would be
  // left.
  EXPECT_EQ(Bag().GetHouseValue(), 3'000'000);
  EXPECT_EQ(ThePlayer().reputation, reputation - 22) << "22.5 goes to the even neighbour";
  EXPECT_FLOAT_EQ(ThePlayer().increseRollFereRate, 0.95f);
}

TEST_F(SpendingTest, OnlyTheFirstUnitOfSomethingGrandIsRecorded) {
  const Lines before = ThePlayer().m_RecordList;
  ThePlayer().discountForHouse = 10;  // the table price counts
  Buy("DwellingHouse", 2);
  Buy("Car", 1);
  Buy("DwellingHouse", 3);
  // With its only unit gone, the next purchase is a first unit again, but in the same year it
  // would give a line that is already there.
  Sell("tabHouses", "houses/1");
  Buy("DwellingHouse", 3);  // the same line is not written twice
  // A year later the line would carry another age and so be a new one. Only the rule about first
  // units keeps it out.
  ++Registry().year;
  Buy("DwellingHouse", 3);

  Lines expected = before;
  expected.push_back(Tr("tx_code_BuyHouseRecord", 20, "学区房"));
  EXPECT_EQ(ThePlayer().m_RecordList, expected);
}

TEST_F(SpendingTest, TheBagsDotStaysUntilEveryNewThingHasBeenSeen) {
  Buy("Car", 0);
  Buy("DwellingHouse", 0);
  Press("tabKnapsack");
  // The bag opens on the houses, which counts as seeing them. The new car keeps the outer dot lit
  // until its own tab is opened.
  EXPECT_FALSE(Shows("tabHouses/objRedPoint"));
  EXPECT_TRUE(Shows("objKnapsackRedPoint"));
  Press("tabCars");
  EXPECT_FALSE(Shows("objKnapsackRedPoint"));
}

TEST_F(SpendingTest, BetsGrowWinOrLoseAndStartAgainInTheNextLife) {
  Registry().gamblingN = 10'000;
  Registry().gamblingP = 2;
  Registry().gamblingRate = 40;
  Registry().gamblingWinP = 3;
  const auto& casino = *Registry().m_Payment_Recreation_Gambling;

  ThePlayer().money = 10'000;
  // A roll of 0 would win, so unchanged cash means that no bet was placed.
  Bet(0);
  EXPECT_EQ(ThePlayer().money, 10'000) << "the cash must exceed the bet";

  ThePlayer().money = 100'000;
  ThePlayer().gamblingRate = 5;
  // The player's 5 is added to the table's 40, so rolls below 45 win and 45 itself loses.
  Bet(45);
  EXPECT_EQ(ThePlayer().money, 90'000);
  EXPECT_EQ(casino.GetContinuouslyFailCount(), 1);
  Bet(44.9f);
  EXPECT_TRUE(Mentions(messages, Tr("tx_code_winbetTip", 60'000)));
  // The second bet doubles to 20,000 and pays three times that: 90,000 - 20,000 + 60,000 =
  // 130,000.
  EXPECT_EQ(ThePlayer().money, 130'000);
  EXPECT_EQ(ThePlayer().gamblingMoney, 60'000);
  EXPECT_EQ(casino.GetContinuouslyFailCount(), 0);

  NextLife();
  Bet(99);
  // The bet is back at 10,000, and the winnings counted in the last life are gone.
  EXPECT_EQ(ThePlayer().money, 9'990'000);
  EXPECT_EQ(ThePlayer().gamblingMoney, 0);
}

TEST_F(SpendingTest, TheCinemaOpensUntilItsFilmsAreUsedUp) {
  Open("Recreation");
  Press("btnShowCinema");
  EXPECT_TRUE(Shows("CinemaDialog"));
  DismissAll();
  Registry().movieTime = 0;
  // The screen takes up the changed count only as time runs on.
  Driver::Run(0.1);
  EXPECT_FALSE(Shows("state_Obj"));
  Press("btnShowCinema");
  EXPECT_EQ(DismissAll(), Lines{WithAsciiCommas(Tr("tx_ui_spendCinemaOver"))});
}

TEST_F(SpendingTest, TreatmentIsPricedByAgeInsideAndOutsideThePanel) {
  struct Case {
    const char* button;
    int age;
    double discount;
    Money price;
  };
  Open("Treatment");
  // At 0.6 the price of 1,762 becomes 1,057.2, of which 1,057 is charged.
  for (const Case& c :
       {Case{"btnTreat", 20, 1, 1'762}, {"btnTreatOutside", 40, 1, 17'000}, {"btnTreat", 20, 0.6, 1'057}}) {
    Registry().year = c.age;
    Registry().m_PaymentController->payment_Treatment.discount = c.discount;
    ThePlayer().health = 99;
    // One short and then exact: the first try must leave health at 99, so that the second still
    // has something to treat.
    for (const Money cash : {c.price - 1, c.price}) {
      ThePlayer().money = cash;
      Press(c.button);
      Press("btnPay");
      DismissAll();
      EXPECT_EQ(ThePlayer().health, cash < c.price ? 99 : 100) << c.price;
      EXPECT_EQ(ThePlayer().money, cash < c.price ? cash : 0) << c.price;
    }
  }
}

TEST_F(SpendingTest, NeitherTheHealthyNorTheIllAreTreated) {
  Press("btnTreatOutside");
  EXPECT_EQ(TextOf("notNeed_Text"), Tr("tx_code_notNeedHospital"));
  EXPECT_FALSE(Shows("btnPay"));
  DismissAll();
  // Health this low would call for treatment, so the illness must be what stops it.
  ThePlayer().health = 10;
  Registry().isill = true;
  Press("btnTreatOutside");
  EXPECT_EQ(TextOf("notNeed_Text"), Tr("tx_code_duringHospital"));
  EXPECT_FALSE(Shows("btnPay"));
}

}  // namespace
}  // namespace qianfan
