/*
 * Follows an industry from its founding through freeze, income, collapse and reopening, and checks
 * the sums its dialogs quote against the cash they move. The helpers press the real buttons and
 * return the change in cash, so a test reads as a list of turns and trades with their amounts.
 * Prices are steered by a shock that the next turn applies. Trades are typed in batches of 100
 * units, which cost 200 at the starting price of 2.
 */
#include "core/registry/game_process_data.h"
#include "economy/industry/industry_controller.h"
#include "engine/base/format.h"
#include "support/life_test.h"

namespace qianfan {
namespace {

// Every industry stands at 2, pays 10 % after two years, closes below 1 for half its value and reopens at 1.5.
class IndustryRulesTest : public LifeTest {
 protected:
  IndustryRulesTest() {
    StartInLife();
    // Pays for one founding, 500,000 units at 2, and leaves 500,000.
    ThePlayer().money = 1'500'000;
    Press("tabIndustry");
  }

  static IndustryData& industry(int row) { return Registry().IndustryDatas[row]; }
  static IndustryState StateOf(int row) { return Registry().m_IndustryController->m_IndustryTypes[row].m_State; }

  // Returns the change of the cash.
  Money NextYearAt(float price) {
    const Money before = ThePlayer().money;
    // The shock is a fraction of the present price: to go from 2 to 2.5 it is 0.25. It has to be
    // set before the turn that uses it.
    industry(0).Refresh_Fvalue(price / industry(0).currentPrice - 1);
    news = NextYear();
    return ThePlayer().money - before;
  }

  Money Trade(const std::string& button, std::string_view batches, std::string_view confirm) {
    const Money before = ThePlayer().money;
    Press("m_IndustryTypes/0/" + button);
    Type("input_UI", batches);
    Press(confirm);
    return ThePlayer().money - before;
  }
  // Trade reports a purchase as a loss of cash, so the sign is turned to give the cost.
  Money BuyMore(std::string_view batches) { return -Trade("openObj_UI", batches, "btnBuy"); }
  Money SellSome(std::string_view batches) { return Trade("btnSale", batches, "btnSell"); }

  void FoundWithoutFreeze() {
    // Has to come before the founding, so that the new holding is open at once and can be traded
    // in the same year.
    industry(0).freezeTime = 0;
    Found(0);
  }

  Lines news;
};

TEST_F(IndustryRulesTest, APriceIsRolledThenFlooredThenShockedThenRoundedToCents) {
  const struct {
    int year;
    // Year 0 starts from the base price, so 100 and not 7 grows by half to 150. Later years start
    // from the last price: 80 falls to 40, is lifted to the floor of 50, and a shock of -0.2 then
    // takes it to 40, below the floor. The half cent in 50.125 goes to the even side, 50.12. The
    // last case is six billion cents, more than 32 bits hold.
    float last, growth, shock, price;
  } cases[] = {{0, 7, 0.5f, 0, 150},      {1, 80, 0.5f, 0, 120},      {1, 80, -0.5f, 0, 50},
               {1, 80, -0.5f, -0.2f, 40}, {1, 50.125f, 0, 0, 50.12f}, {1, 4e7f, 0.5f, 0, 6e7f}};
  for (const auto& [year, last, growth, shock, price] : cases) {
    // Equal bounds leave the roll a single outcome.
    IndustryData data{.basePrice = 100, .F_Min = growth, .F_Max = growth, .price_Min_K = 0.5f, .currentPrice = last};
    data.Refresh_Fvalue(shock);
    EXPECT_FLOAT_EQ(data.GetCurrentPriceByYear(year), price);
    EXPECT_FALSE(data.ifHasVix);
  }
}

TEST_F(IndustryRulesTest, AFoundingEarnsAfterItsFreezeAtLastYearsPrice) {
  Found(0);
  EXPECT_EQ(ThePlayer().money, 500'000);
  EXPECT_EQ(ThePlayer().health, 90);
  EXPECT_EQ(TimesRecorded(Tr("tx_code_createIndustryRecord", 20, "游戏公司")), 1);

  EXPECT_EQ(NextYearAt(2), 0);
  EXPECT_EQ(StateOf(0), IndustryState::freeze);
  // The second turn ends the freeze but pays nothing yet; income begins with the third.
  EXPECT_EQ(NextYearAt(2), 0);
  EXPECT_EQ(StateOf(0), IndustryState::open);
  // Adds 2 to the 10 percent. The income is 12 percent of 500,000 units at last year's 2, which is
  // 120,000; at the new price of 2.5 it would be 150,000.
  ThePlayer().industryRateOfReturn = 2;
  EXPECT_EQ(NextYearAt(2.5f), 120'000);
  EXPECT_TRUE(Mentions(news, "游戏公司" + Tr("tx_code_IndusGetIncome_Tip") + "120,000"));
  // The holding, unlike the income, is valued at the new price: 500,000 units at 2.5.
  EXPECT_EQ(ThePlayer().GetTotalMoney(), 620'000 + 1'250'000);
  EXPECT_EQ(ThePlayer().reputation, 15);
  EXPECT_EQ(ThePlayer().health, 87);
}

// The cost is cut to whole yuan, and quoted so: 2.31 in single precision is a little less than 2.31.
TEST_F(IndustryRulesTest, AFoundingIsQuotedAtWhatItCharges) {
  const struct {
    IndustryName name;
    float price;
    std::int64_t units;
    Money cost;
  } cases[] = {{IndustryName::Game, 2.007f, 100, 200}, {IndustryName::Estate, 2.31f, 500'000, 1'154'999}};
  // One founding is allowed by default, so the second case would be refused for that reason.
  Registry().allowCreateCompanyCount = std::ssize(cases);
  for (int row = 0; const auto& [name, price, units, cost] : cases) {
    // Refilled for each case, so the cash left shows the cost of this founding alone.
    ThePlayer().money = 1'500'000;
    industry(row).createCount = units;
    Registry().m_IndustryController->UpdateIndustryUIOnlyText(name, price);
    Press(Format("m_IndustryTypes/{0}/createObi_UI", row++));
    EXPECT_EQ(TextOf("offer/hint_UI"), Tr("tx_code_firstCreateIndustry") + N0(cost));
    Press("btnBuy");
    EXPECT_EQ(ThePlayer().money, 1'500'000 - cost);
  }
}

TEST_F(IndustryRulesTest, AFoundingNeedsTheCashAndAFreeAllowance) {
  // One short of the 1,000,000 that a founding costs.
  ThePlayer().money = 999'999;
  Found(0);
  EXPECT_TRUE(Shows("notEnough_UI"));
  Press("close_Btn");

  // Enough for two foundings, so the refusal of the second comes from the allowance and not from
  // the cash.
  ThePlayer().money = 2'000'000;
  Found(0);
  Found(1);
  ExpectMessage(Tr("tx_code_oneIndustry"));
  Registry().allowCreateCompanyCount = 2;
  Found(1);
  EXPECT_EQ(ThePlayer().money, 0);
}

TEST_F(IndustryRulesTest, ACollapsePaysOutAShareAndLastsUntilThePriceHasRecovered) {
  Found(0);
  // A price of exactly 1 does not close the industry. At 0.8 it closes and pays half of 500,000
  // units at 0.8, which is 200,000.
  EXPECT_EQ(NextYearAt(1), 0);
  EXPECT_EQ(NextYearAt(0.8f), 200'000);
  EXPECT_TRUE(Mentions(news, Tr("tx_code_IndusCloseHint_line_1", "游戏公司")));
  // Just under the reopening price, so the row stays closed for another year.
  NextYearAt(1.49f);
  EXPECT_EQ(StateOf(0), IndustryState::close);
  NextYearAt(1.5f);
  EXPECT_EQ(StateOf(0), IndustryState::create);

  EXPECT_EQ(NextYearAt(0.8f), 0);
  EXPECT_EQ(StateOf(0), IndustryState::close);
  EXPECT_EQ(GameProcessData::Instance().industyBankruptTimes, 1) << "nobody held it the second time";
}

TEST_F(IndustryRulesTest, NothingIsSoldOnAFrozenOrClosedRow) {
  Found(0);
  // Takes the second row from 2 to 0.2, so it closes in the coming turn while the first is still
  // frozen.
  industry(1).Refresh_Fvalue(-0.9f);
  NextYear();
  IndustryController& panel = *Registry().m_IndustryController;
  for (const int row : {0, 1}) {
    EXPECT_FALSE(Shows(Format("m_IndustryTypes/{0}/openObj_UI", row)));
    // Opens the dialog directly, past the hidden button, to show that it refuses by itself.
    panel.m_BuyController.Open(panel.m_IndustryTypes[row]);
    EXPECT_FALSE(Shows("BuyIndustryDialog"));
  }
}

TEST_F(IndustryRulesTest, WhateverIsTypedStaysWithinTheCashAndTheHolding) {
  FoundWithoutFreeze();
  for (const char* nothing : {"", "-5", "几"}) {
    EXPECT_EQ(BuyMore(nothing), 0) << nothing;
    EXPECT_EQ(SellSome(nothing), 0) << nothing;
  }
  ThePlayer().money = 1'199;
  // Five batches at 200 fit into 1,199, however large the typed number. The sale is then capped at
  // the 500,500 units held, worth 1,001,000 at 2.
  EXPECT_EQ(BuyMore("99999999999999999999"), 1'000);
  EXPECT_EQ(SellSome("99999999999999999999"), 1'001'000);
  EXPECT_EQ(StateOf(0), IndustryState::create);
  EXPECT_FALSE(ThePlayer().SaleIndustry(-1, 100, 2, false, false));
  EXPECT_FALSE(ThePlayer().SaleIndustry(8, 100, 2, false, false));
}

// Both dialogs follow each key, and their buttons move what they showed, whether or not the field was left.
TEST_F(IndustryRulesTest, TheSumOnScreenIsWhatATypedCountMoves) {
  FoundWithoutFreeze();
  const std::pair<const char*, std::int64_t> cases[] = {{"3", 3}, {"", 0}, {"-", 0}, {"x", 0}, {"07", 7}};
  for (const auto& [typed, batches] : cases) {
    SCOPED_TRACE(typed);
    const Money before = ThePlayer().money;
    Press("m_IndustryTypes/0/openObj_UI");
    TypeOnly("input_UI", typed);
    EXPECT_EQ(TextOf("hintTime_UI"), Tr("tx_ui_costInAll", N0(batches * 200)));
    Press("btnBuy");
    EXPECT_EQ(ThePlayer().money, before - batches * 200);

    Press("m_IndustryTypes/0/btnSale");
    TypeOnly("input_UI", typed);
    EXPECT_EQ(TextOf("hintTotal_UI"), Tr("tx_code_saleGet") + N0(batches * 200));
    Press("btnSell");
    // The price has not moved and equals the average, so selling the same count restores the cash
    // and the next case starts level.
    EXPECT_EQ(ThePlayer().money, before);
  }
}

TEST_F(IndustryRulesTest, TheSaleBonusNeedsAGainAndAYearWithoutAPurchase) {
  ThePlayer().sealIndustryUpRate = 10;
  FoundWithoutFreeze();
  NextYearAt(2);
  // 1,000 units at 2 bring no gain, hence no bonus. A year later 2.5 gives 2,500 and a tenth more,
  // 2,750.
  EXPECT_EQ(SellSome("10"), 2'000);
  NextYearAt(2.5f);
  EXPECT_EQ(SellSome("10"), 2'750);
  EXPECT_EQ(TextOf("m_IndustryTypes/0/perPrice_UI"), "2") << "a sale leaves the average";
  // One batch at 2.5 hardly moves the average of 500,000 units, so there is still a gain; the
  // purchase alone costs the bonus.
  BuyMore("1");
  EXPECT_EQ(SellSome("10"), 2'500);
}

// A price a hair above the average earns the bonus although the gain rounds to nothing, and the preview says so.
TEST_F(IndustryRulesTest, ThePreviewShowsTheBonusOfASaleJustAboveTheAverage) {
  ThePlayer().sealIndustryUpRate = 10;
  FoundWithoutFreeze();
  NextYearAt(1.99f);
  // These 100 units at 1.99 pull the average about 0.000002 under 2. On a batch sold at 2 the gain
  // is then 0.0002, which rounds to 0, yet the bonus of a tenth of 200 is paid.
  BuyMore("1");
  NextYearAt(2);
  Press("m_IndustryTypes/0/btnSale");
  Type("input_UI", "1");
  EXPECT_EQ(TextOf("hintTotal_UI"), Tr("tx_code_saleGet") + N0(220));
  EXPECT_EQ(TextOf("hint_UI"), Tr("tx_code_saleIncome") + N0(20));
  const Money before = ThePlayer().money;
  Press("btnSell");
  EXPECT_EQ(ThePlayer().money - before, 220);
}

TEST_F(IndustryRulesTest, TheChipFactoryKeepsItsDrawnFreezeSecret) {
  Industry_Type& chips = Registry().m_IndustryController->m_IndustryTypes[6];
  chips.Show();
  // Fixes the draw at 13, so the holding can be checked for the number while the screen merely
  // says that the freeze is random.
  random.Always(7, 14, 13);
  Found(5);
  EXPECT_EQ(chips.holding().currentFreezeTime, 13);
  EXPECT_TRUE(Mentions({TextOf("freezeText_UI")}, Tr("tx_code_freezeRandomIndustry")));
}

}  // namespace
}  // namespace qianfan
