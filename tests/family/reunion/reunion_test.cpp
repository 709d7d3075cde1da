/*
 * Plays the class reunion through its dialogs with pinned random draws, and also asks the ranking
 * behind it directly. A health reunion fixes the rank by the player's health; the rank then
 * decides how often the circle shrinks and which title and reward follow. Further cases rank
 * money, houses and cars without a race, and the last one repeats such ranking on the shipped
 * tables rather than on the fixture's.
 */
#include "core/hints/game_hint_controller.h"
#include "economy/bag/knapsack_controller.h"
#include "family/reunion/arena.h"
#include "family/reunion/classmates_reunion_controller.h"
#include "support/game_test.h"

namespace qianfan {
namespace {

using Sort = ClassmatesReunionSort;

class ReunionTest : public GameTest {
 protected:
  // The weights add up to 701, so a draw of 0 to 399 picks 1001, exactly 400 picks 1002 and 401 to
  // 700 picks 1005. A test chooses the subject of the reunion by pinning that one draw.
  ReunionTest() {
    UseTable("ClassmatesReunion_typeRate_data", "ID,name,weight\n1001,身家,400\n1002,身体,1\n1005,座驾,300");
  }

  void StartAt(int age) {
    StartInLife();
    Registry().year = age;
    ranking.SetParam();
  }
  // Health alone has no luck in it: at 30, every two points below 100 cost five ranks.
  void OpenHealthReunion(int health) {
    random.Always(0, 701, 400);
    ThePlayer().health = health;
    Hints().ShowClassmatesReunion();
    Hints().ShowHintText();
    DismissUntil("ReunionDialog");
  }
  // Steps until the close button can be pressed. The limit of 32 seconds turns a race that never
  // ends into a failure instead of a hang.
  void RunRace(double frame = 0.1) {
    for (double seconds = 0; seconds < 32 && !CanPress("close_Btn"); seconds += frame) Run(frame, frame);
    ASSERT_TRUE(CanPress("close_Btn"));
  }
  const ClassmatesReunionTriggerEvent& Circle() const {
    return dynamic_cast<ClassmatesReunionTriggerEvent&>(*Find("tfCircle"));
  }
  void Own(Knapsack_Payment kind, int ID) { Bag().Give(kind, *FindProperty(kind, ID)); }

  ReunionRanking ranking;
};

TEST_F(ReunionTest, ItComesEveryTenYearsBeforeTheGiftAndCannotBeLeftEarly) {
  StartAt(28);
  NextYear();
  EXPECT_FALSE(Mentions(audio.played, "ClassmateReunionBgm"));
  // 401 is the first draw past the single slot of 1002, so the car is compared.
  random.Always(0, 701, 401);
  Press("btnNextYear");
  DismissUntil("ReunionDialog");
  EXPECT_EQ(TextOf("txContentCompare"), Tr("tx_code_TitleClass", "座驾"));
  EXPECT_EQ(TextOf("txSurvivor"), Tr("tx_code_Survivor") + " 100");
  EXPECT_TRUE(Mentions(audio.played, "ClassmateReunionBgm"));
  EXPECT_FALSE(CanPress("close_Btn"));
  RunRace();
  EXPECT_TRUE(Mentions({TextOf("txMidContent")}, Tr("tx_code_carName")));
  Press("close_Btn");
  DismissUntil("DecadeGiftDialog");
}

TEST_F(ReunionTest, TheRankSetsTheShrinksTheTitleAndTheReward) {
  StartAt(30);
  struct Case {
    int health, rank, shrinks, reputation;
    const char* title;
  };
  // Health 66 is 34 points short of 100, which costs 85 ranks and gives 86; health 99 loses two
  // and a half ranks and ends at 4. The cases climb towards first place, which comes last.
  for (const Case& expected :
       {Case{66, 86, 0, 0, "01"}, Case{74, 66, 1, 0, "02"}, Case{82, 46, 2, 0, "03"}, Case{90, 26, 3, 0, "04"},
        Case{98, 6, 4, 5, "05"}, Case{99, 4, 5, 20, "06"}, Case{100, 1, 5, 100, "07"}}) {
    SCOPED_TRACE(expected.rank);
    // Each reward is checked as an absolute value, so the reputation of the previous case has to
    // go first.
    ThePlayer().ResetReputation();
    OpenHealthReunion(expected.health);
    RunRace();
    EXPECT_EQ(TextOf("txContentResult"), Tr("tx_code_resultNoClass", expected.rank));
    EXPECT_EQ(TextOf("txSurvivor"), Tr("tx_code_Survivor") + ToText(expected.rank));
    EXPECT_EQ(Circle().curDescaleTime, expected.shrinks);
    EXPECT_EQ(Circle().marks.size(), static_cast<std::size_t>(expected.shrinks)) << "a flag where each circle stood";
    EXPECT_TRUE(Mentions({TextOf("txMidContent")}, Tr("tx_code_resultClass_" + std::string(expected.title))));
    if (expected.shrinks == 0) {
      EXPECT_NEAR(arena::Distance(Find("tfRunPoint")->position(), Circle().position()), 333 + 15, 0.1);
    }
    Run(1);
    EXPECT_EQ(ThePlayer().reputation, expected.reputation);
    // The counter is never reset between cases. It matches because rank 1 occurs once and last: it
    // stays 0 for six cases and becomes 1 in the seventh.
    EXPECT_EQ(ThePlayer().reunionGetFirstCount, expected.rank == 1);
    Press("close_Btn");
  }
  EXPECT_TRUE(Mentions(ThePlayer().m_RecordList, Tr("tx_code_ClassFirstRecord", 30, "身体", 1)));
}

TEST_F(ReunionTest, TheRaceEndsWhereverTheCircleFallsAndHoweverLongTheFrames) {
  StartAt(30);
  // From the very middle no direction leads to a start inside the arena.
  for (const int centre : {0, -arena::kCentreRange, arena::kCentreRange - 1}) {
    for (const double frame : {0.05, 2.0}) {
      // The upper bound of a draw is exclusive, so the three centres are the middle and both ends
      // of the range.
      random.Always(-arena::kCentreRange, arena::kCentreRange, centre);
      OpenHealthReunion(100);
      EXPECT_LE(std::abs(Find("tfRunPoint")->position().x), arena::kRunnerRange);
      // At 0.05 seconds a frame, 700 steps allow 35 seconds for the race.
      for (int step = 0; step < 700 && !CanPress("close_Btn"); ++step) Run(frame, frame);
      EXPECT_LE(arena::Distance(Find("tfRunPoint")->position(), Circle().position()), arena::kRing / 2 + 0.01);
      Press("close_Btn");
    }
  }
}

TEST_F(ReunionTest, WealthIsRankedOnACurveThatSteepensWithAge) {
  StartAt(30);
  random.Always(-5, 6, -2);
  random.Always(3, 15, 14);
  // The same 368,400 falls from rank 48 at 30 to rank 63 at 59. A debt is ranked too, at 98, and a
  // huge fortune stops at 1.
  const std::vector<std::tuple<int, Money, int>> cases{
      {30, 368'400, 48}, {59, 368'400, 63}, {30, 1'000'000'000, 1}, {30, -5, 98}, {30, 10'000, 86}};
  for (const auto& [age, money, rank] : cases) {
    Registry().year = age;
    ThePlayer().money = money;
    EXPECT_EQ(ranking.Rank(Sort::TotalMoney), rank) << money << " at " << age;
  }
  EXPECT_EQ(ranking.ContourLine(Sort::TotalMoney, 2), "49" + Tr("tx_code_unitW"));
  EXPECT_EQ(ranking.ContourLine(Sort::Reputation, 0), "9");
  EXPECT_EQ(ranking.ContourLine(Sort::Health, 1), "74");
}

TEST_F(ReunionTest, TheBestHouseOrCarMeetsTheThresholdsOfItsDecade) {
  StartAt(30);
  random.Always(0, 20, 19);
  random.Always(3, 15, 3);
  // Without a house the player still gets a rank, 97, instead of an error.
  EXPECT_EQ(ranking.Rank(Sort::House), 97);
  Own(Knapsack_Payment::DwellingHouse, 1004);
  // With two houses in the bag the better one counts: the subject stays 1004 although 1010 was
  // added later.
  Own(Knapsack_Payment::DwellingHouse, 1010);
  Own(Knapsack_Payment::Car, 1003);
  EXPECT_EQ(ranking.Rank(Sort::House), 6);
  EXPECT_EQ(ranking.Rank(Sort::Car), 1);
  EXPECT_EQ(ReunionRanking::Subject(Sort::House), FindProperty(Knapsack_Payment::DwellingHouse, 1004)->name);

  // Only the year changes here, and the same house drops from rank 6 to 26.
  Registry().year = 110;
  EXPECT_EQ(ranking.Rank(Sort::House), 26);
  EXPECT_EQ(ranking.ContourLine(Sort::Car, 5), FindProperty(Knapsack_Payment::Car, 1001)->name);
}

TEST(ShippedReunionTest, AtEveryAgeMoreIsNeverWorseAndFirstPlaceCanBeWon) {
  Driver driver;
  driver.StartInLife();
  driver.random.Always(-5, 6, 0);
  ReunionRanking ranking;
  // Called once for all ages, since the rank takes the current year from the registry each time.
  ranking.SetParam();
  for (Registry().year = 30; Registry().year <= 120; Registry().year += 10) {
    ThePlayer().health = 100;
    ThePlayer().money = 1'000'000'000'000'000;
    ThePlayer().reputation = 100'000;
    for (const Sort sort : {Sort::Health, Sort::TotalMoney, Sort::Reputation}) {
      EXPECT_EQ(ranking.Rank(sort), 1) << Registry().year;
    }
    ThePlayer().health = 80;
    ThePlayer().money = 100'000;
    ThePlayer().reputation = 20;
    for (const Sort sort : {Sort::Health, Sort::TotalMoney, Sort::Reputation}) {
      EXPECT_GT(ranking.Rank(sort), 5) << Registry().year;
    }
  }
}

}  // namespace
}  // namespace qianfan
