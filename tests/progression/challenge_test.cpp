/*
 * Covers the yearly challenge against the bosses, from its announcement to the comparison behind a
 * duel. Some tests play it through the screens: grow rich, let a year turn, open the roster, pay
 * the fee, then fight and read the messages. The others skip the screens and call CompareValue
 * with a chosen boss, checking who wins and how full the two bars are. The fee and the results
 * belong to the current year, so the order of paying, fighting and turning the year matters
 * throughout.
 */
#include "progression/challenge/challenge_controller.h"

#include "company/ball_team/bbc_ball_team_controller.h"
#include "company/film/bbc_filming_controller.h"
#include "engine/base/text.h"
#include "family/partners/roster.h"
#include "support/game_test.h"

namespace qianfan {
namespace {

constexpr Money kYi = kChallengeMoneyUnit;

class ChallengeTest : public GameTest {
 protected:
  // Ten units are well above the two from which the challenge is announced. The year has to turn
  // before the roster is opened, as the button for it is absent in a life without the
  // announcement.
  void ReachRoster() {
    StartInLife();
    ThePlayer().money = 10 * kYi;
    NextYear();
    OpenRoster();
  }

  void OpenRoster() {
    Press("objTopButton");
    Press("objSelect");
  }

  // Clears what is said on paying, so that messages read later come from the fight itself.
  void PayTheFee() {
    Press("btnOpenChallenge");
    DismissAll();
  }

  // Returns what is said afterwards.
  Lines Fight(int boss) {
    // A refused fight brings no duel dialog, so that part is conditional. When the dialog does
    // appear, its close button must be locked at first and come free within three seconds.
    Press(Format("tfContent/{0}", boss));
    if (Shows("DuelDialog")) {
      EXPECT_FALSE(CanPress("DuelDialog/btnClose"));
      EXPECT_TRUE(RunUntil([&] { return CanPress("DuelDialog/btnClose"); }, 3));
      Press("btnClose");
    }
    return DismissAll();
  }

  void Leave() {
    while (Shows("close_Btn")) Press("close_Btn");
  }

  static const ChallengeItem& Boss(int index) { return Registry().Challenge_Item_Datas.at(index); }
};

TEST_F(ChallengeTest, IsAnnouncedOnceInALifeFromTwoHundredMillion) {
  const auto announcedAt = [&](Money wealth) {
    ThePlayer().money = wealth;
    return Mentions(NextYear(), Tr("tx_code_hearChallengeTip"));
  };
  StartInLife();
  // One below two units is silent and exactly two announces. The third turn, at the same wealth,
  // shows that the announcement is not repeated.
  EXPECT_FALSE(announcedAt(2 * kYi - 1));
  EXPECT_TRUE(announcedAt(2 * kYi));
  EXPECT_FALSE(announcedAt(2 * kYi));
  OpenRoster();
  PayTheFee();
  Leave();

  Retire();
  LeaveSettlement();
  BeginLife();
  Press("objTopButton");
  EXPECT_FALSE(Shows("objSelect"));
  Leave();
  EXPECT_TRUE(announcedAt(2 * kYi));
}

TEST_F(ChallengeTest, TheFeeIsPaidInCashOnceAYear) {
  ReachRoster();
  // Fought before paying, this attempt is turned away. The same boss is beaten further down, once
  // the fee is paid.
  EXPECT_TRUE(Mentions(Fight(1), Tr("tx_code_openChallengeFirst")));
  ThePlayer().money = 999'999;
  Press("btnOpenChallenge");
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_NotEnoughMoney_tip")));

  ThePlayer().money = 1'000'000;
  PayTheFee();
  EXPECT_EQ(ThePlayer().money, 0);
  Leave();
  OpenRoster();
  // Leaving and reopening the roster must not ask for the fee again, and the fight after it shows
  // that the payment still holds.
  EXPECT_FALSE(CanPress("btnOpenChallenge"));
  EXPECT_TRUE(Mentions(Fight(1), Tr("tx_code_ChallengeWin")));
}

TEST_F(ChallengeTest, AWinCountsOnceAndALossEndsTheYear) {
  ReachRoster();
  PayTheFee();
  // The condition follows the challenge without the admirer being told: false before a win, true
  // after one, and false again once the year has turned.
  const Appointment_Ps_American admirer;
  EXPECT_FALSE(admirer.MarryCondition());
  Fight(1);
  EXPECT_TRUE(Mentions(Fight(1), Tr("tx_code_dontChallengeRepeat")));
  // Boss 6 compares team ranks, and a player without a team loses, so this is the loss. The
  // attempt on boss 0 after it is the one refused because the year is over.
  EXPECT_TRUE(Mentions(Fight(6), Tr("tx_code_ChallengeNextYear")));
  EXPECT_TRUE(Mentions(Fight(0), Tr("tx_code_ChallengeFail")));
  EXPECT_EQ(Registry().m_ChallengeController->GetSuccessCount(), 1);
  EXPECT_TRUE(admirer.MarryCondition());

  Leave();
  NextYear();
  EXPECT_FALSE(admirer.MarryCondition());
  OpenRoster();
  PayTheFee();
  EXPECT_TRUE(Mentions(Fight(1), Tr("tx_code_ChallengeWin")));
}

TEST_F(ChallengeTest, BeatingEveryKnownBossIsRecordedAndAnAchievement) {
  // The kind 运气 is unknown and accounts for the one logged error. It must not block the record:
  // beating the two known bosses is enough.
  UseTable("Challenge_data", R"(
ID,name,sort,min,max,unit,word
1002,甲,仓库,1,1,格,哼
1009,乙,运气,1,1,点,哼
1001,丙,资产,1亿,1亿,亿,哼)");
  ReachRoster();
  EXPECT_EQ(log.TakeErrors().size(), 1);
  PayTheFee();
  Fight(0);
  EXPECT_EQ(Profile().TimesFigures, 0);
  EXPECT_TRUE(Mentions(Fight(1), Tr("tx_code_ChallengeFirstOne")));
  EXPECT_EQ(Profile().TimesFigures, 1);
  // The life starts at 20 and ReachRoster lets one year pass, hence 21.
  EXPECT_EQ(ThePlayer().m_RecordList.back(), Tr("tx_code_ChallengeRecord", 21));
  Press("close_Btn");
  EXPECT_TRUE(CanPress("btnNextYear"));
}

TEST_F(ChallengeTest, MoneyIsCutToWholeUnitsAndATieIsWon) {
  StartInLife();
  // Five units less one is cut to 4: against 4 it ties and wins with both bars full, against 5 it
  // loses with 4/5 = 0.8. Six against 3 leaves the boss at 3/6 = 0.5, and a debt gives an empty
  // bar, not a negative one.
  const struct {
    Money wealth;
    int boss;
    bool won;
    double playerFill, bossFill;
  } cases[] = {{5 * kYi - 1, 4, true, 1, 1},
               {5 * kYi - 1, 5, false, 0.8, 1},
               {6 * kYi, 3, true, 1, 0.5},
               {-2 * kYi, 3, false, 0, 1}};
  for (const auto& [wealth, boss, won, playerFill, bossFill] : cases) {
    ThePlayer().money = wealth;
    // Fixes the draw between 3 and 6 to the boss's value for this case, so that the comparison
    // does not depend on chance.
    random.Always(3, 6, boss);
    const Duel duel = CompareValue(Boss(0));
    EXPECT_EQ(duel.tag_playerWinOrLost, won) << wealth;
    EXPECT_EQ(duel.player.fill, playerFill) << wealth;
    EXPECT_EQ(duel.boss.fill, bossFill) << wealth;
  }

  // With nothing on either side the tie still goes to the player, and the bar is full where 0
  // divided by 0 would have no usable result.
  const Duel nothingEach = CompareValue(Boss(2));
  EXPECT_TRUE(nothingEach.tag_playerWinOrLost);
  EXPECT_EQ(nothingEach.player.fill, 1);
}

TEST_F(ChallengeTest, EachBossMeasuresItsOwnQuantity) {
  StartInLife();
  ThePlayer().item_MaxCount = 123;
  ThePlayer().eachIncomeMoney = 7 * kYi;
  ThePlayer().reputation = 45;
  // Of the films with 9 and 1 units the expected value is 9, the larger one, not the sum of 10.
  Registry().m_BBC_FilmingController->m_FinishFilmDic = {{1, {.boxOffice = 9 * kYi}}, {2, {.boxOffice = kYi}}};
  for (const auto& [boss, value] : {std::pair{1, 123}, {3, 7}, {5, 45}, {7, 9}}) {
    EXPECT_EQ(CompareValue(Boss(boss)).player.value, value) << Boss(boss).sort;
  }
}

TEST_F(ChallengeTest, TheLowerRankWinsButNoTeamLoses) {
  const std::string swings = Join(Lines(20, "0"), ",");
  UseTable("BallTeam_data", "header\n中游队,5,5,5,5,5,1000,1000,10,50,联赛," + swings + ",1001");
  StartInLife();
  EXPECT_FALSE(CompareValue(Boss(6)).tag_playerWinOrLost);

  ThePlayer().money = 1'000 * kYi;
  NextYear();
  Press("BBC_Button");
  Press("m_BallTeamList/0/buy_Button");
  Press("buyButton");
  const int rank = Registry().m_BBC_BallTeamController->GetBestChampionNum();
  // A smaller rank number is better, so a boss one rank ahead wins, an equal rank goes to the
  // player and a boss one behind loses. The winner's bar is the full one, although its number may
  // be the smaller.
  for (const auto& [bossRank, won] : {std::pair{rank - 1, false}, {rank, true}, {rank + 1, true}}) {
    const Duel duel = CompareValue({.sortEnum = ChallengeSort::BallTeamRank, .min = bossRank, .max = bossRank});
    EXPECT_EQ(duel.tag_playerWinOrLost, won) << bossRank;
    EXPECT_EQ((won ? duel.player : duel.boss).fill, 1) << bossRank;
  }
}

}  // namespace
}  // namespace qianfan
