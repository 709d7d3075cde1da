/*
 * Plays years of coal mining through the company page, with random draws queued so that income,
 * accidents and prices come out as known figures. The fixture makes two mines and opens their
 * page; a test then buys, chooses an intensity and runs WorkAYear, which returns the pay and keeps
 * the messages in news. Draws must be queued before the year that uses them. The last tests leave
 * the page aside and call the price, risk and name rules directly.
 */
#include <set>

#include "core/hints/game_hint_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "support/company_test.h"

namespace qianfan {
namespace {

// Two mines of 100,000 and 200,000, at a price of 100. Only the fourth intensity carries a risk, of 10.
class CoalMineTest : public CompanyTest {
 protected:
  CoalMineTest() {
    StartInLife();
    EnterCompany();
    teams().ResetBallTeam();
    // Queued before Init, which uses these draws to make the mines; otherwise their sizes would be
    // left to chance.
    random.QueueReals({0, 1, 0, 1});
    mines().Init();
    Run(1);
    Press("coalMine_btn");
  }

  static CoalMineData& mine(int row) { return mines().m_CoalMineList[row].m_CoalMineData; }

  // Relies on BuyMine leaving the mine's detail open, since the intensity is pressed at once.
  void BuyAndWork(int row, int intensity) {
    BuyMine(row);
    Press(Format("intensities/{0}", intensity));
    DismissAll();
  }

  // The company's part of a year. Returns what the mines paid.
  Money WorkAYear() {
    const Money before = ThePlayer().money;
    company().UpdateBBCIncome();
    company().UpdateNextYear();
    Hints().ShowHintText();
    news = DismissAll();
    return ThePlayer().money - before;
  }

  Lines news;
};

TEST_F(CoalMineTest, ItsEstimateFollowsTheIntensity) {
  Press("m_CoalMineList/0/btnDetail");
  EXPECT_FALSE(CanPress("intensities/0"));
  Press("close_Btn");
  BuyMine(0);
  EXPECT_EQ(ThePlayer().money, kCash - 2'500'000);
  EXPECT_EQ(Profile().coalBoss, 1);
  EXPECT_EQ(TextOf("costYesr_Text"), "10" + Tr("tx_code_year"));

  Press("intensities/3");
  // 0.4 of the ten-million unit is 4,000,000, or 40,000 units at a price of 100. The 100,000 in
  // reserve would last 2.5 years, shown as 2.
  EXPECT_EQ(TextOf("incomeYear_Text"), "0.4" + Tr("tx_code_unitT"));
  EXPECT_EQ(TextOf("costYesr_Text"), "2" + Tr("tx_code_year"));
  EXPECT_TRUE(Mentions({TextOf("risk_exploit_Text")}, Tr("tx_code_TotalRisk_02", 10)));
}

TEST_F(CoalMineTest, AnyNumberOfPayingMinesCostsFiveHealth) {
  BuyAndWork(0, 2);
  BuyAndWork(1, 1);
  random.QueueReals({1.1f, 0.9f});
  EXPECT_EQ(WorkAYear(), 1'100'000 + 900'000);
  EXPECT_TRUE(Mentions(news, Tr("tx_code_MineIncomTip", 2'000'000)));
  EXPECT_EQ(ThePlayer().health, 95);
  // At a price of 100 the payments took out 11,000 and 9,000 units; what is left is valued at 25 a
  // unit.
  EXPECT_EQ(mines().GetTotalMoney(), (89'000 + 191'000) * 25);
}

TEST_F(CoalMineTest, ABanCostsItsOwnYearAndThoseOfItsTerm) {
  BuyAndWork(0, 3);
  // One more than the risk of 10, so the year passes without an accident.
  random.Queue({11});
  EXPECT_GT(WorkAYear(), 0);

  // The risk is reached exactly, and a draw beyond all the weights takes the first accident.
  random.Queue({10, 80});
  for (const int yearsLeft : {2, 1}) {
    EXPECT_EQ(WorkAYear(), 0);
    Press("m_CoalMineList/0/btnDetail");
    EXPECT_EQ(TextOf("costYesr_Text"), Tr("tx_code_stopyears", yearsLeft));
    EXPECT_FALSE(CanPress("intensities/0"));
    EXPECT_TRUE(CanPress("MineDetail/sale_Button"));
    Press("close_Btn");
  }
  // The third year without pay: the accident's own and two of the ban. The health lost belongs to
  // the paying year before them.
  EXPECT_EQ(WorkAYear(), 0);
  EXPECT_EQ(ThePlayer().health, 95);
  EXPECT_GT(WorkAYear(), 0);
}

TEST_F(CoalMineTest, AClosedMineIsWorthNothingAndStaysOwned) {
  BuyAndWork(0, 3);
  BuyAndWork(1, 3);
  // Two draws for each mine: 0 sets off the accident, then 50 and 79 both pick the closure.
  random.Queue({0, 50, 0, 79});
  EXPECT_EQ(WorkAYear(), 0);
  EXPECT_TRUE(Mentions(news, mine(1).name + "关停了"));
  EXPECT_EQ(TimesRecorded(Tr("tx_code_CloseMineRecord", 20, mine(0).name)), 1);
  EXPECT_EQ(TimesRecorded(Tr("tx_code_CloseMineRecord", 20, mine(1).name)), 0);

  EXPECT_EQ(WorkAYear(), 0);
  EXPECT_EQ(mines().GetTotalMoney(), 0);
  EXPECT_EQ(mines().GetOwnCoalCount(), 2);
  EXPECT_FALSE(Shows("m_CoalMineList/0/sale_Button"));
  EXPECT_FALSE(Shows("m_CoalMineList/0/buy_Button"));
}

TEST_F(CoalMineTest, AnExhaustedMineHasPaidExactlyItsReserves) {
  BuyAndWork(0, 3);
  Money paid = 0;
  // At about 40,000 units a year the third year takes the remainder, and the fourth must add
  // nothing.
  for (int year = 0; year < 4; ++year) paid += WorkAYear();
  EXPECT_EQ(paid, 100'000 * 100);
  EXPECT_EQ(mines().GetTotalMoney(), 0);
  EXPECT_FALSE(Shows("m_CoalMineList/0/sale_Button"));
  EXPECT_EQ(Profile().goodManage, 1);
}

TEST_F(CoalMineTest, DaringIsSixPayingYearsInARowAtTheHighestIntensity) {
  BuyAndWork(0, 4);
  const auto workAt = [this](int intensity, int years) {
    Deal("m_CoalMineList/0/btnDetail", Format("intensities/{0}", intensity));
    DismissAll();
    // Refilled so that the row of paying years cannot end because the mine runs dry.
    mine(0).reserves_real = mine(0).reserves;
    for (int year = 0; year < years; ++year) WorkAYear();
  };
  workAt(4, 5);
  workAt(2, 1);
  workAt(4, 5);
  EXPECT_EQ(Profile().riskDanger, 0);
  workAt(4, 1);
  EXPECT_EQ(Profile().riskDanger, 1);
}

TEST_F(CoalMineTest, OilRenamesEverythingAndPaysMoreOnlyAtTheHighestIntensity) {
  BuyAndWork(0, 4);
  BuyAndWork(1, 2);
  ThePlayer().tag_turnCoalToPetroleum = true;
  mines().ExChangeCoalAndPetroleum();
  EXPECT_EQ(TextOf("coalMine_btn"), Tr("tx_code_petroleum"));
  EXPECT_EQ(TextOf("m_CoalMineList/1/name_Text"), mine(1).petroleumName);

  random.QueueReals({1, 1});
  EXPECT_EQ(WorkAYear(), 1'437'500 + 2'000'000);

  Deal("m_CoalMineList/1/sale_Button", "saleButton");
  Press("MineDetail/buy_Button");
  EXPECT_TRUE(Mentions({TextOf("HintText")}, Tr("tx_code_hasbuyPetroleum", mine(1).petroleumName, "6,750,000")));
}

TEST_F(CoalMineTest, ThePriceMovesByAnAmountThenAShareAndNeverBelowOne) {
  const CoalMineConfigData market{.K_1 = -0.5f, .K_2 = 0.5f};
  random.Queue({-15, -15});
  // The amount comes first: 100 - 15 = 85, then 85 x 1.5 = 127.5. From 10 the result is -5, which
  // is raised to 1.
  random.QueueReals({0.5f, 0});
  EXPECT_EQ(market.NextYearPrice(100), 128) << "127.5 goes to the even neighbour";
  EXPECT_EQ(market.NextYearPrice(10), 1);
}

TEST_F(CoalMineTest, EveryRiskHasItsBand) {
  const std::pair<int, int> own[] = {{-7, 1}, {5, 1}, {6, 2}, {17, 3}, {18, 4}, {24, 5}, {99, 5}};
  for (const auto& [risk, band] : own) {
    EXPECT_EQ(BBC_CoalMine::GetRiskDescribe(risk), Tr(Format("tx_code_Risk_0{0}", band))) << risk;
  }
  const std::pair<int, int> total[] = {{0, 1}, {1, 2}, {14, 2}, {15, 3}, {30, 4}, {44, 4}, {45, 5}, {99, 5}};
  for (const auto& [risk, band] : total) {
    EXPECT_EQ(BBC_CoalMine::GetTotalRiskDescribe(risk), Tr(Format("tx_code_TotalRisk_0{0}", band), risk));
  }
  // 12.3456789 is cut after two places; rounding would give 12.35.
  EXPECT_EQ(ConvertMoney(123'456'789, 10'000'000), "12.34" + Tr("tx_code_unitT"));
}

TEST_F(CoalMineTest, NamesComeRoundAgainOnlyFromEarlierLivesAndOnlyWhenAllAreTaken) {
  // The repeated syllable adds nothing, so there are 2 x 2 = 4 names. Three go to the first life,
  // and the second must begin with the fourth before it reuses them.
  const MineNames::Syllables first{"东", "西", "东"};
  const MineNames::Syllables second{"山", "岭"};
  MineNames names(first, second);
  std::set<std::string> given;
  for (int i = 0; i < 3; ++i) given.insert(names.Draw());

  names.BeginLife();
  std::set<std::string> thisLife{names.Draw()};
  EXPECT_FALSE(given.contains(*thisLife.begin()));
  for (int i = 0; i < 3; ++i) thisLife.insert(names.Draw());
  EXPECT_EQ(given.size(), 3);
  EXPECT_EQ(thisLife.size(), 4);
  EXPECT_TRUE(thisLife.contains(names.Draw())) << "more mines than names";
}

}  // namespace
}  // namespace qianfan
