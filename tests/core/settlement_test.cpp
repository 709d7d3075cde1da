/*
 * Ends lives with chosen sums and checks what settlement leaves in the profile, in the ranking and
 * on the screen. EndWith runs the full round of retiring, leaving the settlement and beginning the
 * next life, so totals in the profile build up over several calls. Tests that look at the
 * settlement screen call Retire themselves and read it before leaving. The last tests check what a
 * new life takes over and what it resets.
 */
#include "company/trade/bbc_ftrade_controller.h"
#include "core/registry/game_process_data.h"
#include "core/settlement/game_over_ui_controller.h"
#include "core/settlement/ranklist.h"
#include "engine/base/text.h"
#include "foundation/profile/player_prfs_tools.h"
#include "support/life_test.h"

namespace qianfan {
namespace {

class LifeSettlementTest : public LifeTest {
 protected:
  LifeSettlementTest() { StartInLife(); }

  // Ends this life with that cash, and begins the next.
  void EndWith(Money money) {
    ThePlayer().money = money;
    Retire();
    LeaveSettlement();
    BeginLife();
  }

  static std::vector<Money> RankedFortunes() {
    std::vector<Money> fortunes;
    const RanklistJsonData ranking = ReadRanklist();
    for (const RanklistPlayer& row : ranking.listRanklistPlayer) fortunes.push_back(row.money);
    return fortunes;
  }
};

TEST_F(LifeSettlementTest, TheAverageRunsOverAllLivesButNeverGoesNegative) {
  // After two lives the average is 1,000,000 / 2. The third brings the sum to -2,000,000; a
  // negative average is not taken over, so the 500,000 stays, although the life still counts in
  // allRound.
  for (const auto& [total, average] : {std::pair{1'000'000, 1'000'000}, {0, 500'000}, {-3'000'000, 500'000}}) {
    EndWith(total);
    EXPECT_EQ(Profile().retireMoneyAvg, average);
  }
  ReachTitle();
  EXPECT_EQ(Profile().allRound, 3);
  EXPECT_EQ(Profile().historicHighMoney, 1'000'000);
  EXPECT_EQ(Profile().sciencePoint, 180 + 100 + 30);
}

TEST_F(LifeSettlementTest, ALifeIsCountedInOneClassOfWealthAndOneOfFame) {
  using Counts = std::vector<int>;
  const struct {
    Money total;
    int reputation;
    Counts wealth, fame;
    bool rollsIdentity;
  } lives[] = {{999'999, 0, {0, 0}, {0, 0, 0, 0}, false},
               {1'000'000, 59, {1, 0}, {1, 0, 0, 0}, false},
               {9'999'999, 60, {2, 0}, {1, 1, 0, 0}, false},
               {10'000'000, 500, {2, 1}, {1, 1, 1, 0}, true},
               {100'000'000, 1'000, {2, 1}, {1, 1, 1, 1}, true}};
  for (const auto& life : lives) {
    SCOPED_TRACE(life.total);
    ThePlayer().reputation = life.reputation;
    EndWith(life.total);
    const LocalSelfJsonData& all = Profile();
    EXPECT_EQ((Counts{all.millionaireTime, all.multimillionaireTime}), life.wealth);
    EXPECT_EQ((Counts{all.LegendsTime, all.wellKnownTime, all.littleFameTime, all.unknownTime}), life.fame);
    EXPECT_EQ(all.tag_unlockRollIdentity, life.rollsIdentity);
  }
}

TEST_F(LifeSettlementTest, TalentPointsAndTheRemarkFollowTheirThresholds) {
  Player& player = ThePlayer();
  player.rateForSciencePoint = 1.75;
  // The rate multiplies 30 points below a million and 100 from a million on: 52.5 comes out as 52,
  // and 100 becomes 175. A negative total earns nothing.
  for (const auto& [total, points] : {std::pair{-5, 0}, {999'999, 52}, {1'000'000, 175}}) {
    player.money = total;
    EXPECT_EQ(GameOverUIController::GetSciencePoint(), points) << total;
  }

  Registry().Remark_TotalMoney_Datas = {1'000'000, 10'000'000, 100'000'000};
  Registry().Remark_Health_Datas = {30, 60, 90};
  Registry().Remark_Reputation_Datas = {0, 100, 1'000};
  player.money = 10'000'000;
  player.reputation = -5;
  // Each digit is the number of thresholds reached, in the order wealth, health, reputation.
  // Exactly 10,000,000 reaches two, the untouched health all three, and -5 none.
  EXPECT_EQ(GameOverUIController::GetRemarkCode(), "230");
}

TEST_F(LifeSettlementTest, TheRankingKeepsSevenAndATieGoesToTheEarlierLife) {
  // With the three rows that a new ranking starts with, these fill all seven places. The life
  // worth 3 then goes in below the older 3, and the 1 drops off the end.
  for (const Money money : {3, 1, 2, 5}) EnterRanklist("前人", money);
  EndWith(3);
  const auto rows = ReadRanklist().listRanklistPlayer;
  ASSERT_EQ(rows.size(), 7);
  EXPECT_EQ(rows[4].name, "前人");
  EXPECT_EQ(rows[5].name, Profile().name);
  EXPECT_EQ(rows[5].rankNo, 6);
  EXPECT_EQ(rows[6].money, 2);
}

TEST_F(LifeSettlementTest, TheRankingCountsGoodsAndIndustriesButNotTheCompany) {
  ThePlayer().money = 2'000'000;
  Buy(kLiquor, 10);
  Found(0);
  // Adds 500 to the company without taking it from the cash, so the total on screen is 500 above
  // the ranked sum. The liquor and the industry count for what they cost and change neither.
  Registry().m_BBC_FTradeController->listAreas[0].Invest(500);
  Retire();
  EXPECT_EQ(TextOf("txTotal"), "2,000,500");
  // The last row is this life, as the three that were there before hold far more.
  EXPECT_EQ(ReadRanklist().listRanklistPlayer.back().money, 2'000'000);
}

TEST_F(LifeSettlementTest, ADamagedRankingAndAMissingRemarkDoNotHoldItUp) {
  // Cut off in the middle, so it cannot be parsed. The ranking falls back to its three starting
  // rows, and this life joins them with its 100,000.
  store->SetString("RanklistData", "{\"listRank");
  Registry().Remark_Content_Datas.clear();
  Retire();
  EXPECT_TRUE(Mentions(log.TakeErrors(), "remark"));
  EXPECT_EQ(RankedFortunes(), (std::vector<Money>{10'000'000'000, 5'000'000'000, 1'000'000'000, 100'000}));
  LeaveSettlement();
}

TEST_F(LifeSettlementTest, OnlyADoubleTapSkipsTheTypingAndNoLineComesTwice) {
  Press("btnAheadRetired");
  Press("btnYes");
  Run(1.1);
  // Taps 0.4 s apart count as two single ones. The third follows the second after 0.2 s and makes
  // the double tap.
  Press("tapArea");
  Run(0.4);
  Press("tapArea");
  EXPECT_FALSE(Shows("Ok_Button"));
  Run(0.2);
  Press("tapArea");
  // Leaves time for any typing still under way, so a line that came twice would show in the exact
  // comparison below.
  Run(30);

  Lines record = ThePlayer().m_RecordList;
  record.push_back(Tr("tx_code_gameOverLine01", 20, "100,000"));
  record.push_back(Tr("tx_code_gameOverLine02", "100,000"));
  EXPECT_EQ(TextOf("record_UI"), StripMarkup(Join(record, "\n")));
  EXPECT_EQ(TextOf("evaluation_UI"), *Registry().Remark_Content_Datas.Find(GameOverUIController::GetRemarkCode()));
  EXPECT_TRUE(Shows("Ok_Button"));
}

TEST_F(LifeSettlementTest, TheStoryTellsTheCashThatTheLifeBeganWith) {
  Profile().scienceTreeCurLevel = ToJson(ScienceTree_LeafRoot{{{1004, 2}}});  // 2,000 more from the talents
  SaveProfile();
  // A life is already running, and talents count only when one begins, so the saved profile needs
  // a fresh start.
  ReachTitle();
  BeginLife();
  EXPECT_EQ(ThePlayer().m_RecordList.at(1), Tr("tx_code_PlayerStartRecord_03", 20, "102,000"));
}

TEST_F(LifeSettlementTest, TheNextLifeStartsAfresh) {
  // Still used after EndWith: the next life resets this same object.
  Player& player = ThePlayer();
  player.money = 2'000'000;
  Buy(kLiquor, 10);
  Found(0);
  NextYear();
  player.BuyPackRoom(50, 0);
  player.AddMaxYear(5);
  player.GetIll();
  player.tag_allowSealNotShow = true;
  // Zeroed so that the starting values 10, 3 and 5 can only come from the reset.
  Registry().refeshShopTime = Registry().getPackRoomTime = Registry().movieTime = 0;
  EndWith(0);

  // Exactly the starting cash, so neither the goods nor the industry were carried over.
  EXPECT_EQ(player.GetTotalMoney(), 100'000);
  EXPECT_EQ(TextOf("showPackCount_UI"), "( 0/100 )");
  EXPECT_EQ(TextOf("yera_UI"), "20");
  EXPECT_EQ(TextOf("maxYera_UI"), "70");
  EXPECT_EQ(player.reputation, 0);
  EXPECT_FALSE(Registry().isill);
  EXPECT_FALSE(player.tag_allowSealNotShow);
  EXPECT_EQ(player.m_RecordList.size(), 2);
  EXPECT_EQ(GameProcessData::Instance().createIndustryTimes, 0);
  EXPECT_EQ((std::vector{Registry().refeshShopTime, Registry().getPackRoomTime, Registry().movieTime}),
            (std::vector{10, 3, 5}));
}

}  // namespace
}  // namespace qianfan
