/*
 * Plays the ball team business through its buttons and checks the money, the messages and the
 * shown ratings. The fixture starts a life and enters the company, so each test begins on that
 * side of the game with kCash. Draws are fixed or queued before the action that uses them, which
 * makes every upgrade and season exact. The tests go from buying and selling, through upgrades, to
 * what a season does to income, value, titles and the owner's industry.
 */
#include "economy/industry/industry_data.h"
#include "foundation/profile/player_prfs_tools.h"
#include "support/company_test.h"

namespace qianfan {
namespace {

class BallTeamTest : public CompanyTest {
 protected:
  // The price of one upgrade attempt at the ratings used here.
  static constexpr Money kAttempt = 10'000;

  BallTeamTest() {
    StartInLife();
    EnterCompany();
  }

  static BallTeamData& team(int row) { return teams().m_BallTeamList[row].m_BallTeamData; }

  // With one attempt at the attack, which fails.
  void SwitchTheQuestionOff() {
    // A roll of 99 misses, so the rating stays as it was, but the attempt is still paid for. A
    // test that counts money must take its starting balance after this call.
    Roll(99);
    Press("ratings/1/btnUpgrade");
    Deal("needTipToggle", "upButton");
  }
};

// Team 0 is bought and sold at 1,000,000, and buying it back costs 1,500,000. One yuan less is
// refused, though the quote is still shown; the exact sum goes through and leaves 0.
TEST_F(BallTeamTest, SellsForItsValueAndCostsHalfAsMuchAgainToBuyBack) {
  BuyTeam(0);
  EXPECT_EQ(ThePlayer().money, kCash - 1'000'000);
  Deal("TeamDetail/sale_Button", "saleButton");
  EXPECT_EQ(ThePlayer().money, kCash);
  EXPECT_EQ(teams().GetBoughtTeamCount(), 0);

  ThePlayer().money = 1'499'999;
  Press("TeamDetail/buy_Button");
  EXPECT_TRUE(Mentions({TextOf("HintText")}, Tr("tx_code_hasbuyTeam", "江城", "1,500,000")));
  Press("buyButton");
  ExpectMessage(Tr("tx_code_NotEnoughMoney_tip"));

  ThePlayer().money = 1'500'000;
  Deal("TeamDetail/buy_Button", "buyButton");
  EXPECT_EQ(ThePlayer().money, 0);
  EXPECT_EQ(TimesRecorded(Tr("tx_code_BuyTeamRecord", 20, "江城")), 1);
}

// Above 2^24 single precision loses the last yuan; the quote is worked out as the charge is.
TEST_F(BallTeamTest, ABuyBackIsQuotedAtWhatItCharges) {
  // This is 2^24 + 1. Half as much again is 25,165,825.5, charged as 25,165,826. In single
  // precision the value would already be 16,777,216 and the result 25,165,824. The first purchase
  // and the sale cancel out, so only the buy-back shows in the final balance.
  team(0).buyMoney = 16'777'217;
  ThePlayer().money = 50'000'000;
  BuyTeam(0);
  Deal("TeamDetail/sale_Button", "saleButton");
  Press("TeamDetail/buy_Button");
  EXPECT_TRUE(Mentions({TextOf("HintText")}, Tr("tx_code_hasbuyTeam", "江城", "25,165,826")));
  Press("buyButton");
  EXPECT_EQ(ThePlayer().money, 50'000'000 - 25'165'826);
}

TEST_F(BallTeamTest, ASecondTeamNeedsAnAllowanceAndACancelledDealIsForgotten) {
  // Opens the deal for team 1 and closes it. If that choice lingered, the next purchase could
  // concern the wrong team.
  Deal("m_BallTeamList/1/buy_Button", "close_Btn");
  DismissAll();
  BuyTeam(0);
  DismissAll();
  EXPECT_EQ(ThePlayer().money, kCash - 1'000'000);

  Press("m_BallTeamList/1/buy_Button");
  ExpectMessage(Tr("tx_code_OnlyOne_tip"));
  DismissAll();
  // The same purchase that was just refused goes through once two teams are allowed.
  Registry().allowCreateBallTeamCount = 2;
  BuyTeam(1);
  DismissAll();
  NextYear();
  EXPECT_EQ(teams().GetBestChampionNum(), 1);
}

TEST_F(BallTeamTest, AnUpgradeIsPaidEitherWayAndSucceedsAtMostAtItsChance) {
  BuyTeam(0);
  const Money cash = ThePlayer().money;
  // The chance here is 50: a roll of 51 fails and a roll of 50 still succeeds. Testing both sides
  // catches a comparison that is off by one.
  Roll(51);
  Deal("ratings/1/btnUpgrade", "upButton");
  EXPECT_EQ(TextOf("ratings/1/txRating"), "2");

  Roll(50);
  Deal("ratings/1/btnUpgrade", "upButton");
  ExpectMessage(Tr("tx_code_UpSucceed", Tr("tx_code_attack"), 2, 3));
  EXPECT_EQ(TextOf("ratings/1/txRating"), "3");
  // Two attempts were paid for, the failed one and the successful one.
  EXPECT_EQ(ThePlayer().money, cash - 2 * kAttempt);
  // (2 + 8 + 8 + 16 + 32) x 15,000, less a fifth for the last place that a team has before its first season.
  EXPECT_EQ(TextOf("TeamDetail/value_Text"), "792,000");
}

TEST_F(BallTeamTest, ContinuousUpgradingStopsAtTheFirstSuccessOrWithTheCash) {
  BuyTeam(0);
  Press("objBtnModeChange");
  // The odd yuan shows that attempts stop when the cash no longer covers one, not when it reaches
  // zero.
  ThePlayer().money = 5 * kAttempt + 1;
  // The queued draws are used before the fixed roll. Two failures and a success cost 30,000 of the
  // 50,001, leaving 20,001. The second press then meets only 99s, pays for two more attempts and
  // stops with 1.
  random.Queue({99, 99, 0});
  Roll(99);
  Press("ratings/4/btnUpgrade");
  ExpectMessage(Tr("tx_code_UpSucceed", Tr("tx_code_environment"), 5, 6));
  EXPECT_EQ(ThePlayer().money, 2 * kAttempt + 1);

  Press("ratings/4/btnUpgrade");
  ExpectMessage(Tr("tx_code_ContinuousUpgradeFailed_tip"));
  EXPECT_EQ(ThePlayer().money, 1);
}

TEST_F(BallTeamTest, ARatingThatCannotRiseGetsNoAttempt) {
  BuyTeam(1);
  EXPECT_FALSE(Shows("ratings/0/btnUpgrade"));
  EXPECT_FALSE(Shows("ratings/1/btnUpgrade"));
  // Calls the model directly, past the hidden buttons, because it must refuse by itself in both
  // modes. The only money gone is the 2,000,000 for the team.
  for (const TeamStats stats : {TeamStats::coach_data_01, TeamStats::attack_data_02}) {
    teams().UpTeamStats(teams().m_BallTeamList[1], stats);
    teams().ContinuousUpTeamStats(teams().m_BallTeamList[1], stats);
  }
  EXPECT_EQ(ThePlayer().money, kCash - 2'000'000);
}

TEST_F(BallTeamTest, ALongPressRepeatsOnceTheQuestionIsOffAndEndsWithItsButton) {
  BuyTeam(0);
  auto& button = dynamic_cast<ui::Button&>(*Find("ratings/4/btnUpgrade"));
  const auto attemptsWhileHeld = [&](double seconds) {
    const Money before = ThePlayer().money;
    button.PointerDown();
    Run(seconds);
    button.PointerUp();
    // Time goes on after the release, so a repeat that failed to stop would show up in the count.
    Run(1);
    return (before - ThePlayer().money) / kAttempt;
  };
  // While the question is still on, holding the button pays for nothing.
  EXPECT_EQ(attemptsWhileHeld(1.7), 0);
  SwitchTheQuestionOff();
  EXPECT_EQ(attemptsWhileHeld(0.4), 0);
  EXPECT_EQ(attemptsWhileHeld(1.7), 3);

  // One success takes the rating from 9 to 10, where the button disappears. The remaining hold of
  // 3 seconds must not pay for a second attempt.
  team(0).rating(TeamStats::environment_data_05) = 9;
  Roll(0);
  EXPECT_EQ(attemptsWhileHeld(3), 1);
  EXPECT_FALSE(button.active());
}

TEST_F(BallTeamTest, TheSeasonSetsTheIncomeThenTheValue) {
  BuyTeam(0);
  DismissAll();
  // Sponsorship doubles the advertising, from 33,600 to 67,200, and leaves the other 19,200 alone.
  // The money is set to 0 first, so the balance is the income itself.
  for (const auto& [sponsored, advertising] : {std::pair{false, 33'600}, {true, 67'200}}) {
    ThePlayer().tag_upBallTeamIncomeRate = sponsored;
    ThePlayer().money = 0;
    // The queue is filled again for each pass, since the income update uses the draws up.
    random.QueueReals({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.2f, 0.8f});
    company().UpdateBBCIncome();
    EXPECT_EQ(ThePlayer().money, advertising + 19'200);
  }
  // The income update leaves the value alone; only the step to the next year changes it. The new
  // 1,023,000 equals (2 + 4 + 8 + 16 + 32) x 15,000 with a tenth on top.
  EXPECT_EQ(team(0).buyMoney, 1'000'000);
  company().UpdateNextYear();
  EXPECT_EQ(TextOf("m_BallTeamList/0/num_Text"), "5");
  EXPECT_EQ(teams().GetTotalMoney(), 1'023'000);
}

TEST_F(BallTeamTest, EachRatingSwingsByItsOwnSpread) {
  // A copy, so the changed spreads do not reach the team in the game.
  BallTeamData side = team(0);
  side.config.B_stata = 1;
  side.config.E_stats = 0.5f;
  // One draw for each of the five ratings. The signs differ, so a draw paired with the wrong
  // spread can change the strength.
  random.QueueReals({1, -1, 1, 1, -1});
  side.UpdateChampionNum();
  EXPECT_EQ(side.champion_Num, 10) << "a strength of 10.5 out of 20";
}

TEST_F(BallTeamTest, TheResultMovesTheOwnersIndustryInTheSameTurn) {
  BuyTeam(0);
  DismissAll();
  Found(2);
  EXPECT_TRUE(Mentions(NextYear(), Tr("tx_code_resultByChampionDown")));
  // The bad result lowers the founded industry to 1.8 within the single NextYear call. Industry 0
  // stays at 2, which shows that the drop is not general.
  EXPECT_FLOAT_EQ(Registry().IndustryDatas[2].currentPrice, 1.8f);
  EXPECT_FLOAT_EQ(Registry().IndustryDatas[0].currentPrice, 2);
}

TEST_F(BallTeamTest, OnlyTheOwnersFirstTitleIsRecorded) {
  NextYear();
  EXPECT_TRUE(Shows("m_BallTeamList/1/champion_Obj"));
  // Team 1 has just won, but without an owner the title does not count in the profile.
  EXPECT_EQ(Profile().PremierChampion, 0);

  ThePlayer().money = kCash;
  BuyTeam(1);
  DismissAll();
  NextYear();
  NextYear();
  // The title won in the first owned season is recorded with 22. The following season adds neither
  // a record with 23 nor a second title in the profile.
  EXPECT_EQ(TimesRecorded(Tr("tx_code_ChampionRecord", 22, "雾港", "英格兰联赛")), 1);
  EXPECT_EQ(TimesRecorded(Tr("tx_code_ChampionRecord", 23, "雾港", "英格兰联赛")), 0);
  EXPECT_EQ(Profile().PremierChampion, 1);
}

TEST_F(BallTeamTest, TheCostOfAnAttemptIsQuotedInWholeUnits) {
  // Fractions of a unit are dropped, not rounded: 2,999,999 reads as 2. Below 10,000 there is no
  // whole unit, and the text is empty.
  const std::pair<Money, std::string> cases[] = {{9'999, ""},
                                                 {10'000, "1" + Tr("tx_code_unitW")},
                                                 {2'999'999, "2" + Tr("tx_code_unitM")},
                                                 {10'000'000, "1" + Tr("tx_code_unitT")},
                                                 {123'456'789, "1" + Tr("tx_code_unitE")}};
  for (const auto& [money, text] : cases) EXPECT_EQ(BBC_BallTeamDeal::GetStringMoney(money), text);
}

}  // namespace
}  // namespace qianfan
