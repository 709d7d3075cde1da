/*
 * Checks foreign trade through its page: choosing an area, moving money in or out with a slider,
 * and reading the titles and previews. Money moves in whole steps of kYi, and an investment is
 * added to the area's market, so the player's share is the investment divided by the enlarged
 * market. The tests compare what the dialog promises with what the confirm moves. The last one
 * calls the yearly market steps itself, with queued draws.
 */
#include "support/company_test.h"

namespace qianfan {
namespace {

constexpr Money kYi = 100'000'000;

// Two areas: 北美 of 900 亿, and 南美 of 100 亿, which grows faster.
class ForeignTradeTest : public CompanyTest {
 protected:
  ForeignTradeTest() {
    StartInLife();
    EnterCompany();
    ThePlayer().money = 1'000 * kYi;
    Press("fTrade_btn");
  }

  static BBC_FTradeArea& area(int row) { return trade().listAreas[row]; }

  void Trade(std::string_view button, Money amount) {
    Press(button);
    Drag("slider", amount);
    Press("btnConfirm");
  }
};

TEST_F(ForeignTradeTest, AnInvestmentEnlargesTheMarketAndEarnsNothing) {
  EXPECT_FALSE(CanPress("btnInvest"));
  EXPECT_FALSE(Shows("txArea"));
  Press("listAreas/0");
  EXPECT_EQ(TextOf("txArea"), Tr("tx_code_FTradePlace", "北美"));
  EXPECT_FALSE(CanPress("btnSell"));
  EXPECT_EQ(TextOf("txRemark"), "平静");
  Press("btnInvest");
  // The lowest first investment is 100 steps: 100 / (900 + 100) = 10%.
  EXPECT_EQ(TextOf("txPreview"), Tr("tx_code_FTradePreviewAddProportion", "10%"));
  // Cut to 123 whole steps. The market grows to 1,023, and 123 / 1,023 is shown as 12%.
  Drag("slider", 12'345'678'901);
  Press("btnConfirm");

  EXPECT_EQ(ThePlayer().money, 877 * kYi);
  EXPECT_EQ(TextOf("txMarketShare"), Tr("tx_code_FTradeMarketShare", "1023" + Tr("tx_code_unitE")));
  EXPECT_EQ(TextOf("txProportion"), Tr("tx_code_FTradeProportion", "12%"));
  EXPECT_TRUE(Shows("listAreas/0/imgFlag"));
  NextYear();
  EXPECT_EQ(trade().GetTotalMoney(), 123 * kYi);
  EXPECT_EQ(area(0).curMarketShare, 1'023 * kYi);
}

TEST_F(ForeignTradeTest, ShortCashIsInvestedWholeOnlyIfItReachesTheLowestInvestment) {
  Press("listAreas/0");
  // One unit short of the lowest investment, so nothing moves; in the second half, 150 steps are
  // in reach and go in whole, leaving the odd 7.
  ThePlayer().money = 100 * kYi - 1;
  Trade("btnInvest", 500 * kYi);
  ExpectMessage(Tr("tx_code_NotEnoughMoney_tip"));
  EXPECT_EQ(area(0).playerInvest, 0);

  ThePlayer().money = 150 * kYi + 7;
  Trade("btnInvest", 500 * kYi);
  EXPECT_EQ(area(0).playerInvest, 150 * kYi);
  EXPECT_EQ(ThePlayer().money, 7);
}

// The slider reaches no further than the cash, and its title and preview tell what the confirm moves.
TEST_F(ForeignTradeTest, TheInvestDialogOffersWhatTheCashMoves) {
  Press("listAreas/0");
  ThePlayer().money = 151 * kYi + kYi / 2;
  Press("btnInvest");
  Drag("slider", 209 * kYi);
  EXPECT_EQ(TextOf("txTitle"), Tr("tx_code_FTradeInvestTitile", "北美", 151));
  // 151 / 1,051 is 14.37%, cut to one decimal and not rounded.
  EXPECT_EQ(TextOf("txPreview"), Tr("tx_code_FTradePreviewAddProportion", "14.3%"));
  Press("btnConfirm");
  EXPECT_EQ(area(0).playerInvest, 151 * kYi);

  // Reopened with less cash, it stands at what is left.
  ThePlayer().money = kYi + kYi / 2;
  Press("btnInvest");
  EXPECT_EQ(TextOf("txTitle"), Tr("tx_code_FTradeInvestTitile", "北美", 1));
  // The minimum of 100 steps holds only for the first investment in an area, so a single step may
  // be added here.
  Press("btnConfirm");
  EXPECT_EQ(area(0).playerInvest, 152 * kYi);
  EXPECT_EQ(ThePlayer().money, kYi / 2);
}

TEST_F(ForeignTradeTest, AnAmountBetweenStepsIsPreviewedAsTheStepThatMoves) {
  Press("listAreas/1");
  Press("btnInvest");
  Drag("slider", 100 * kYi + 9 * kYi / 10);
  EXPECT_EQ(TextOf("txPreview"), Tr("tx_code_FTradePreviewAddProportion", "50%"));
  Press("btnConfirm");

  Press("btnSell");
  Drag("slider", 99 * kYi + 9 * kYi / 10);
  EXPECT_EQ(TextOf("txTitle"), Tr("tx_code_FTradeSellTitile", "南美", 99));
  // From 100 / 200 to 1 / 101 the share falls by 49.01 points, shown as 49%.
  EXPECT_EQ(TextOf("txPreview"), Tr("tx_code_FTradePreviewSubProportion", "49%"));
  Press("btnConfirm");
  EXPECT_EQ(area(1).playerInvest, kYi);
}

TEST_F(ForeignTradeTest, ASaleLeavesNoPartOfAStepBehind) {
  // Called directly, this adds to the market without charging the player, which is why the cash
  // ends above its start.
  area(0).Invest(350'000'000);
  Press("listAreas/0");
  Trade("btnSell", 199'999'999);
  EXPECT_EQ(area(0).playerInvest, 250'000'000);
  // Selling 2 of the remaining 2.5 steps would leave half a step, so that half is sold too.
  Trade("btnSell", 2 * kYi);
  EXPECT_EQ(ThePlayer().money, 1'000 * kYi + 350'000'000);
  EXPECT_EQ(area(0).curMarketShare, 900 * kYi);
  EXPECT_FALSE(Shows("imgFlag"));
}

TEST_F(ForeignTradeTest, AnAmountLeftFromAnotherAreaNeitherSkipsTheMinimumNorSellsTooMuch) {
  Press("listAreas/0");
  Trade("btnInvest", 600 * kYi);
  Trade("btnInvest", kYi);
  Trade("btnSell", 300 * kYi);

  Press("listAreas/1");
  // Confirms without touching the slider. The 1 last invested elsewhere must become the minimum of
  // 100, and the 300 last sold must not exceed what is held here.
  Deal("btnInvest", "btnConfirm");
  EXPECT_EQ(area(1).playerInvest, 100 * kYi);
  Deal("btnSell", "btnConfirm");
  EXPECT_EQ(area(1).playerInvest, 0);
  EXPECT_EQ(ThePlayer().money, 699 * kYi);
}

TEST_F(ForeignTradeTest, InTheMarketModelMoneyFlowsToFasterGrowth) {
  area(0).Invest(100 * kYi);
  // Part 1 runs for both areas before part 2 begins, because money passes between them. The total
  // stays at 1,100 steps while 100 move to the second area.
  for (const auto step : {&BBC_FTradeArea::NextYear_Part1, &BBC_FTradeArea::NextYear_Part2}) {
    for (const int row : {0, 1}) (area(row).*step)();
  }
  EXPECT_EQ(area(0).curMarketShare, 900 * kYi);
  EXPECT_EQ(area(1).curMarketShare, 200 * kYi);

  random.QueueReals({79});
  random.Queue({50});
  area(0).NextYear_Part3();
  EXPECT_EQ(area(0).curCompetition, 79);
  EXPECT_NEAR(area(0).curMarketShare, 922.5 * kYi, 1e4);
  // The investment grows by the market's 2.5% and by a further 5% of its own.
  EXPECT_NEAR(area(0).playerInvest, 100 * 1.05 * 1.025 * kYi, 1e4);
  Press("listAreas/0");
  EXPECT_EQ(TextOf("txRemark"), "冷清");
}

}  // namespace
}  // namespace qianfan
