/*
 * Checks when achievements unlock, how often they count and how the wall shows them. The first
 * test walks the ids in order, calling RunCheck just short of success and then just at it, and
 * compares the complete list of unlocked ids after both calls. The others play whole years and
 * lives, or set lifetime totals in the profile, and read the counters and messages that result.
 * The profile is shared state that outlives a single life, which is why counters there can grow
 * from life to life.
 */
#include "core/hints/game_hint_controller.h"
#include "core/registry/game_process_data.h"
#include "progression/achievements/achievement_controller.h"
#include "progression/achievements/achievement_show.h"
#include "talent_panel_test.h"

namespace qianfan {
namespace {

class AchievementTest : public GameTest {
 protected:
  // Scans one id beyond the tested range on either side, 1000 and 1043, so a badge unlocked by
  // mistake there shows up too. The ids come out ascending, which is the order in which the test
  // builds its expected list.
  static std::vector<int> Unlocked() {
    std::vector<int> ids;
    for (int id = 1000; id <= 1043; ++id) {
      if (AchievementShow::GetAchievementState(Profile(), id)) ids.push_back(id);
    }
    return ids;
  }
};

// `miss` is 1 for the nearest case that falls short, and 0 for the nearest that succeeds.
void RunCheck(int id, int miss) {
  AchievementController& a = Achievements();
  GameProcessData& life = GameProcessData::Instance();
  // Lowers the level by one for the missing case: tier(3) gives 2 when miss is 1 and 3 when it is
  // 0. The stage helper does the same for checkpoints.
  const auto tier = [miss](int level) { return static_cast<Qualifying_BigLevel>(level - miss); };
  const auto stage = [miss](int number) { return static_cast<OnHookCheckPoint_Type>(number - miss); };
  const auto win = [&](int league) { a.LeagueChampion(!miss, "联赛", static_cast<LeagueType>(league)); };
  // clang-format off
  switch (id) {
    case 1001: return a.OneMillion(100'000'000 - miss);
    case 1002: life.createIndustryTimes = 4 - miss; return a.CreateIndustry();
    case 1003: life.goToHospitalTimes = 3 - miss; return a.GotoHospital();
    case 1004: life.industyBankruptTimes = 5 - miss; return a.IndustryBankrupt();
    case 1005: return a.Renowned(1'000 - miss);
    // The threshold is negative, so missing it means adding: -499 falls short and -500 succeeds.
    // Checks with an upper limit, such as the age of 30 in 1008, also add.
    case 1006: return a.Infamy(-500 + miss);
    case 1007: return a.RedWhirlwind(10 - miss);
    case 1008: return a.YoungAndPromising(30 + miss, 10'000'000);
    case 1009: return a.BeFamousLateInLife(60, 100'000'000 - miss);
    case 1010: Profile().obsessedGambling = 1'999 - miss; return a.ObsessedGambling();
    case 1011: Profile().playboy = 1'999 - miss; return a.Playboy();
    // The total is put back to -7 before the call, so nothing that the missing call may have added
    // is carried into the succeeding one.
    case 1012: Profile().famousFamily = -7; return a.FamousFamily(100'000'000'000 - miss);
    case 1013: return a.CoalBoss(!miss);
    case 1014: return a.DieAlone(0, 1'000'000 + miss);
    case 1015: return a.SingleNoble(miss, 10'000'000);
    case 1016: return a.Disloyal(10 - miss);
    case 1017: return a.StarWithNothing(true, 100'000'000 - miss);
    case 1018: return a.RiskDanger(!miss);
    case 1019: return a.goodManage(!miss);
    // Ids 1024 and 1025 take leagues 5 and 4, crossed against the run of numbers. The default
    // branch covers 1020 to 1023 as leagues 0 to 3, and would give these two the wrong way round.
    case 1024: return win(5);
    case 1025: return win(4);
    case 1026: return a.GetChildWhenOld(!miss);
    // This check takes no argument that could fall short, so the missing case makes no call. The
    // void() gives both branches of the conditional the same type.
    case 1027: return miss ? void() : a.GoodStudentParents();
    case 1028: return miss ? void() : a.SonAndDaughter();
    case 1029: return a.PoorFamilyBestChild(true, miss);
    case 1030: return a.GodFavoredOne(!miss);
    case 1031: return a.TimesFigures(!miss);
    case 1032: return a.BoxofficeChampion(40'000'000'000 - miss);
    case 1033: return a.Artist(200'000'000 + miss, 9);
    case 1034: return a.Kingofrottentablets(8'000'000'000 - miss, 4);
    case 1035: return a.QualiyingHuangjin(tier(3));
    case 1036: return a.QualiyingBojin(tier(4));
    case 1037: return a.QualiyingZuanshi(tier(5));
    case 1038: return a.QualiyingXingyao(tier(6));
    case 1039: return a.QualiyingWangzhe(tier(7));
    case 1040: return a.OnHookFinishCheckPoint(stage(4));
    case 1041: return a.OnHookFinishCheckPoint(stage(7));
    case 1042: return a.OnHookFinishCheckPoint(stage(10));
    default: return win(id - 1020);
  }
  // clang-format on
}

TEST_F(AchievementTest, EachCheckUnlocksAndSavesItsOwnBadgeFromItsThresholdOn) {
  StartInLife();
  Registry().year = 70;
  std::vector<int> expected;
  for (int id = 1001; id <= 1042; ++id) {
    RunCheck(id, 1);
    // Asserting rather than expecting stops at the first wrong id, since one stray or missing
    // badge would make the comparison fail for the ids after it as well.
    ASSERT_EQ(Unlocked(), expected) << id;
    RunCheck(id, 0);
    // Reads the user data back before comparing, so a badge that was set in memory but not saved
    // does not pass.
    PlayerPrfsTools::Instance().GetUserData();
    expected.push_back(id);
    ASSERT_EQ(Unlocked(), expected) << id;
  }
}

TEST_F(AchievementTest, TheYearlyChecksFireOncePerLifeAndEarlyWealthForfeitsLateFame) {
  StartInLife();
  // Wealth is held over two turns of the year, yet the counters must equal the number of lives, 1
  // and then 2. At 62 the player is still rich, but matureSlowly stays 0 because the wealth came
  // early.
  for (int life = 1; life <= 2; ++life) {
    ThePlayer().money = 100'000'000;
    EXPECT_TRUE(Mentions(NextYear(), Tr("tx_code_youngAndPromising")));
    NextYear();
    Registry().year = 62;
    NextYear();
    Retire();
    EXPECT_EQ(Profile().youngAndPromising, life);
    EXPECT_EQ(Profile().oneHundredMillion, life);
    EXPECT_EQ(Profile().matureSlowly, 0);
    EXPECT_EQ(Profile().singleNoble, 0) << "retired before 70";
    LeaveSettlement();
    BeginLife();
  }
}

TEST_F(AchievementTest, LifetimeTotalsAnnounceThemselvesOnceAndTheFamilyWealthIsCapped) {
  StartInLife();
  Profile().obsessedGambling = 1'999;
  Profile().famousFamily = 999'999'999'999;
  // The first call adds 5,000,000,000 to 999,999,999,999 and may overshoot to 1,004,999,999,999.
  // The second must bring the total down to 1,000,000,000,000 instead of adding again.
  for (const Money sum : {1'004'999'999'999, 1'000'000'000'000}) {
    Achievements().ObsessedGambling();
    Achievements().FamousFamily(5'000'000'000);
    EXPECT_EQ(Profile().famousFamily, sum);
  }
  Hints().ShowHintText();
  const Lines messages = DismissAll();
  for (const char* key : {"tx_code_obsessedGambling", "tx_code_tag_famousFamily"}) {
    // Wraps one message at a time into a list, so that messages are counted singly and a repeated
    // announcement gives 2.
    EXPECT_EQ(std::ranges::count_if(messages, [&](const std::string& text) { return Mentions({text}, Tr(key)); }), 1);
  }
}

TEST_F(AchievementTest, TheWallColoursNewBadgesAndKeepsSecretConditions) {
  StartAtTitle();
  // Looks the icon up anew on each call, because the wall is closed and reopened between the
  // checks.
  const auto grey = [this] { return static_cast<ui::Image*>(Find("badges/2/imgIcon"))->grey(); };
  Press("btnAchievement");
  EXPECT_TRUE(grey());
  Press("close_Btn");
  Profile().dieAlone = Profile().renowned = 1;
  Press("btnAchievement");
  EXPECT_FALSE(grey());
  EXPECT_EQ(Achievements().GetAchievementCount(), 1) << "an achievement without a row does not count";
  Press("badges/2");
  // This is the badge that has just lost its grey, so the condition stays hidden even after
  // unlocking.
  EXPECT_EQ(TextOf("txAchievementHint"), "???");
}

}  // namespace
}  // namespace qianfan
