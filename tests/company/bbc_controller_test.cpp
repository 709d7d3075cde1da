/*
 * Checks the company as a whole: who may enter it, when foreign trade opens, how its holdings
 * count as wealth, and when deals are refused. The fixture stops short of entering, because the
 * way in is itself under test. Two tests interrupt the start-up, which is spread over time, with a
 * new year or a reset.
 */
#include "core/life/ui_controller.h"
#include "support/company_test.h"

namespace qianfan {
namespace {

class CompanyHubTest : public CompanyTest {
 protected:
  CompanyHubTest() { StartInLife(); }
};

TEST_F(CompanyHubTest, TheWellOffHearOfItOnceAndOnlyTheRichGetIn) {
  // Each limit is tried one yuan below and then exactly on it: 10,000,000 for the news and the
  // button, 100,000,000 for getting in.
  ThePlayer().money = 9'999'999;
  NextYear();
  EXPECT_FALSE(Shows("BBC_Button"));

  ThePlayer().money = 10'000'000;
  EXPECT_TRUE(Mentions(NextYear(), Tr("tx_code_hearBBCTip")));
  EXPECT_TRUE(Shows("objRedPoint_BBC"));
  EXPECT_FALSE(Mentions(NextYear(), Tr("tx_code_hearBBCTip")));

  ThePlayer().money = 99'999'999;
  Press("BBC_Button");
  ExpectMessage(Tr("tx_code_cantEnterBBCTip"));
  EXPECT_TRUE(Shows("MarketPage"));
  // Pressing the button clears the red point even though entry was refused. It comes back once a
  // year passes with enough money to enter.
  EXPECT_FALSE(Shows("objRedPoint_BBC"));

  ThePlayer().money = 100'000'000;
  NextYear();
  EXPECT_TRUE(Shows("objRedPoint_BBC"));
  Press("BBC_Button");
  EXPECT_TRUE(Shows("TeamsPage"));

  Press("tabMarket");
  EXPECT_FALSE(Shows("CompanyPage"));
  ThePlayer().money = 0;
  Press("BBC_Button");
  EXPECT_TRUE(Shows("TeamsPage")) << "whoever has been in may come back";
}

TEST_F(CompanyHubTest, ForeignTradeOpensAtItsLowestInvestmentAndThenStaysOpen) {
  EnterCompany();
  Press("coalMine_btn");
  ThePlayer().money = 9'999'999'999;
  Press("fTrade_btn");
  ExpectMessage(Tr("tx_code_FTradeOpenLimit"));
  EXPECT_TRUE(Shows("MinesPage"));

  // The first pass unlocks the page at exactly 10,000,000,000. The second has no money at all and
  // still gets in. Going back to the teams each time makes sure that the press really opens the
  // page.
  for (const Money wealth : {10'000'000'000L, 0L}) {
    Press("ballTeam_btn");
    ThePlayer().money = wealth;
    Press("fTrade_btn");
    EXPECT_TRUE(Shows("ForeignTradePage")) << wealth;
    EXPECT_FALSE(Shows("TeamsPage"));
  }
}

TEST_F(CompanyHubTest, WhatItOwnsCountsAsWealthAndNothingOfItReachesTheNextLife) {
  EnterCompany();
  constexpr Money kWealth = 20'000'000'000;
  ThePlayer().money = kWealth;
  BuyTeam(0);
  DismissAll();
  Press("coalMine_btn");
  BuyMine(0);
  DismissAll();
  Press("fTrade_btn");
  Press("listAreas/0");
  Deal("btnInvest", "btnConfirm");
  // More than 10,001,000,000 has left the cash: the investment, 1,000,000 for the team and the
  // price of the mine. The total must still be the full 20,000,000,000, so each holding counts at
  // what it cost.
  EXPECT_LT(ThePlayer().money, 9'999'000'000);
  EXPECT_EQ(ThePlayer().GetTotalMoney(), kWealth);

  Retire();
  LeaveSettlement();
  BeginLife();
  EXPECT_EQ(company().GetTotalMoney(), 0);
  EXPECT_FALSE(Shows("BBC_Button"));
  EXPECT_FALSE(Shows("CompanyPage"));
  EXPECT_FALSE(trade().tag_unlock);
  EXPECT_EQ(teams().m_BallTeamList[0].price(), 1'000'000);
  EXPECT_EQ(trade().listAreas[0].curMarketShare, 90'000'000'000);
}

TEST_F(CompanyHubTest, AYearThatPassesDuringTheStartUpFindsEveryBusinessReady) {
  company().Reset();
  company().Init();
  // Long enough to begin the start-up but not to finish it, so the new year has to complete the
  // rest itself.
  Run(0.3);
  NextYear();
  EXPECT_EQ(mines().price, 100);
  // Gives the interrupted start-up time to run on. If it did, it would build the lists again,
  // losing the champion's place or doubling the entries.
  Run(3);
  ASSERT_EQ(teams().m_BallTeamList.size(), 2);
  EXPECT_EQ(teams().m_BallTeamList[1].GetChampion_Num(), 1) << "it played, and was not built again";
  EXPECT_EQ(mines().m_CoalMineList.size(), 2);
}

TEST_F(CompanyHubTest, AResetEndsTheStartUp) {
  company().Init();
  Run(0.3);
  company().Reset();
  // Waits well past the start-up: the lists stay empty only if the reset stopped the steps still
  // to come.
  Run(3);
  EXPECT_TRUE(teams().m_BallTeamList.empty());
  EXPECT_TRUE(mines().m_CoalMineList.empty());
}

TEST_F(CompanyHubTest, NoDealIsMadeInHospitalOrInAnIdleYear) {
  EnterCompany();
  BuyTeam(0);
  const auto expectRefusals = [this](const std::string& why) {
    for (const char* button : {"TeamDetail/sale_Button", "ratings/0/btnUpgrade"}) {
      Press(button);
      ExpectMessage(why);
    }
    // Switches the upgrade mode for the next round, so the idle year is checked with single
    // attempts and the illness with continuous ones.
    Press("objBtnModeChange");
  };
  ThePlayer().tag_idleAbout = true;
  expectRefusals(Tr("tx_code_heirloomIdleAboutAct"));
  // The idle year is still on, so this also shows that illness is the reason given when both
  // apply.
  Registry().isill = true;
  ThePlayer().currentillTime = 2;
  expectRefusals(Tr("tx_code_isIllTip", 2));

  Press("close_Btn");
  Press("coalMine_btn");
  Press("m_CoalMineList/0/buy_Button");
  ExpectMessage(Tr("tx_code_isIllTip", 2));
  // Only the team's price is gone, so none of the refused deals took any money.
  EXPECT_EQ(ThePlayer().money, kCash - 1'000'000);
}

}  // namespace
}  // namespace qianfan
