/*
 * Shows that achievements can still be reached with the shipped tables, some by playing through
 * the panels and others by calling the rules directly many times. Each test starts in a life with
 * ten billion in cash, so money is not what stops it. The achievements are read back from the
 * profile by id. Tests that depend on chance repeat until a rare result is all but certain, so a
 * retuned table can fail them without any change to the code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "company/ball_team/ball_team_data.h"
#include "company/film/box_office.h"
#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "core/registry/game_process_data.h"
#include "driver/driver.h"
#include "economy/industry/industry_controller.h"
#include "engine/base/log.h"
#include "family/children/child_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "progression/achievements/achievement_controller.h"
#include "progression/achievements/achievement_show.h"

namespace qianfan {
namespace {

// On the shipped tables: the achievements that take a plan, and that a retuned table could put out of reach.
class ShippedAchievementsTest : public testing::Test, public Driver {
 protected:
  ShippedAchievementsTest() {
    StartInLife();
    ThePlayer().money = 10'000'000'000;
  }
  // Quitting comes first, so that errors logged on the way out are caught too.
  void TearDown() override {
    Quit();
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{});
  }

  static bool Unlocked(int id) { return AchievementShow::GetAchievementState(Profile(), id) != 0; }

  // Finds the row by the name it shows, so a renamed item in the shipped tables breaks the tests
  // that buy it. Without a match no row is pressed before btnPay.
  void Spend(const std::string& category, std::string_view name) {
    Press("tabSpending");
    Press("tab" + category);
    for (Node* row : RowsOf("rows")) {
      if (ShownText(*NearestShown(*row, "txName")) == name) Press(*dynamic_cast<ui::Button*>(row));
    }
    Press("btnPay");
    DismissAll();
  }

  // Dates, marries and leaves everybody who will have the player.
  void MarryWhoeverAgrees() {
    Press("tabAppointment");
    // The rows are gathered once, so their nodes have to outlive every marriage and divorce in the
    // loop.
    for (Node* partner : RowsOf("tfPersonContent")) {
      Press("tabAppointment");
      while (Press(*dynamic_cast<ui::Button*>(partner)) && Shows("btnSure")) Press("btnSure");
      if (Shows("btnMarry")) Press("btnMarry");
      DismissAll();
      // Whoever did not marry the player needs no divorce. After a marriage the divorce must
      // follow at once, so that the player is free for the next partner.
      if (!ThePlayer().fere) continue;
      for (const char* button : {"tabKnapsack", "tabFere", "objDivorce", "btnYes"}) Press(button);
      DismissAll();
    }
  }

  // Only the child ages.
  Child& HaveChild() {
    // Person 1001 is the partner only while the child is initialised, and the player is single
    // again afterwards. The returned reference points into allChilds, so it must not be used after
    // the next HaveChild.
    ChildController& children = *ThePlayer().m_ChildController;
    children.ResetData();
    ThePlayer().fere = Registry().Appointment_Persons_Datas.Find(1001)->get();
    Child& child = children.allChilds.emplace_back();
    child.Init();
    ThePlayer().fere = nullptr;
    children.SetUI();
    children.ShowChildTab();
    DismissAll();
    return child;
  }
  void GrowAYear(Child& child) {
    // The game's own year does not pass, so the hints have to be shown by hand. A choice between
    // study and work is answered with btnDomestic, which must happen before the other messages are
    // dismissed.
    child.NextYear();
    Hints().ShowHintText();
    if (Shows("StudyOrWorkDialog")) Press("btnDomestic");
    DismissAll();
  }

  LogRecorder log;
};

// Rebuys the first industry each time it is back in the state create, and counts the lives with
// five bankruptcies or more. One life in a hundred is enough, here 10 of 1,000.
TEST_F(ShippedAchievementsTest, AStubbornFounderGoesBankruptFiveTimesInSomeLives) {
  constexpr int kLives = 1'000;
  Industry_Type& row = Registry().m_IndustryController->m_IndustryTypes[0];
  int unluckyLives = 0;
  for (int life = 0; life < kLives; ++life) {
    // The counter, the state and the holding outlast a life in this loop, so each is reset before
    // the next one.
    GameProcessData::Instance().industyBankruptTimes = 0;
    row.m_State = IndustryState::create;
    row.holding().CloseIndustry();
    // The registry's own year is the loop variable, so code that reads the year sees the right
    // age.
    for (Registry().year = kStartingAge; Registry().year <= ThePlayer().year_Max; ++Registry().year) {
      row.UpdateIndustryUI();
      if (row.m_State != IndustryState::create) continue;
      ThePlayer().BuyIndustry(0, row.m_Data.createCount, row.currentPrice, row.m_State, false);
    }
    // The comparison adds 1 for an unlucky life and 0 for any other.
    unluckyLives += GameProcessData::Instance().industyBankruptTimes >= 5;
  }
  EXPECT_GE(unluckyLives, kLives / 100);
}

// Each further car brings less reputation, while every sale costs the same.
TEST_F(ShippedAchievementsTest, RedCarsMakeAFleetAndSellingThemARuinedName) {
  for (int cars = 0; cars < 30; ++cars) {
    ThePlayer().health = 100;
    Spend("Car", "红色超跑");
  }
  for (const char* tab : {"tabKnapsack", "tabCars"}) Press(tab);
  // The list closes up after a sale, so cars/0 is the next car each time, and the loop ends only
  // because every sale removes one.
  while (!RowsOf("cars").empty()) {
    Press("cars/0");
    Press("btnSell");
  }
  Retire();
  EXPECT_TRUE(Unlocked(1006));
  EXPECT_TRUE(Unlocked(1007));
}

// The purchases, the donation, the industry and the lottery draws all come before the first year
// passes, so that as many partners as possible agree. Then each year until 70 tries everybody
// listed again.
TEST_F(ShippedAchievementsTest, TenPartnersCanBeMarriedInOneLifeWithoutAnyUnlocked) {
  Spend("Car", "敞篷小跑车");
  Spend("DwellingHouse", "电梯三居室");
  for (int houses = 0; houses < 6; ++houses) Spend("DwellingHouse", "半山别墅");
  Spend("Donation", "捐建儿童医院");
  ThePlayer().BuyIndustry(1, 1'000'000, Registry().IndustryDatas[1].currentPrice, IndustryState::create, false);
  for (int draws = 0; draws < 24; ++draws) {
    for (const char* button : {"tabRecreation", "btnRollFere", "btnSure"}) Press(button);
    DismissAll();
  }
  while (Registry().year < 70) {
    if (Registry().year == 40) ThePlayer().health = 0;  // to meet the nurse
    // No trip is made at 40, when the health has just been set to zero, nor while the player is
    // ill.
    if (Registry().year != 40 && !Registry().isill) Spend("Recreation", "环游世界");
    MarryWhoeverAgrees();
    NextYear();
  }
  Retire();
  EXPECT_TRUE(Unlocked(1016));
}

TEST_F(ShippedAchievementsTest, AFullyTrainedTeamWinsEveryLeague) {
  // Each team is a copy, so the full ratings and the config do not reach the registry. Five
  // seasons are reported for each team, won or not.
  for (BallTeamData team : Registry().Ball_Team_Data) {
    team.config = *Registry().m_BallTeamConfigData;
    team.ratings.fill(10);
    for (int season = 0; season < 5; ++season) {
      team.UpdateChampionNum();
      Achievements().LeagueChampion(team.champion_Num == 1, team.league_Name, team.league_Type);
    }
  }
  for (int id = 1020; id <= 1025; ++id) EXPECT_TRUE(Unlocked(id)) << id;
}

// Draws 20,000 films at random and reports each to all three achievements, which have to be
// unlocked by the end.
TEST_F(ShippedAchievementsTest, SomeFilmsAreHitsSomeUnseenMasterpiecesAndSomeProfitableRubbish) {
  const auto anyOf = [](const CrewPool& pool, int count) {
    // The upper bound must stay excluded: with a count equal to the pool's size, it would lead to
    // the end iterator.
    return std::next(pool.begin(), RandomInt(0, count))->second;
  };
  const FilmTables& tables = *Registry().filmTables;
  FilmHeatData heat;
  heat.Init();
  for (int films = 0; films < 20'000; ++films) {
    // Every other crew is drawn from the best, who head the tables.
    const bool best = films % 2 == 0;
    // Even films take a director from the first 19 and four actors from the first 34, while odd
    // ones take one of each from the whole tables. The same actor can be drawn twice for a film.
    FinishFilmingData film;
    film.investment_Amount = InvestmentLevel(kLowestInvestment + RandomInt(0, kInvestmentLevels)).investNum;
    film.filmingTypesList = {static_cast<FilmingType>(RandomInt(0, kGenreCount))};
    film.director = anyOf(tables.m_directorsData, best ? 19 : static_cast<int>(tables.m_directorsData.size()));
    while (film.actorList.size() < (best ? 4 : 1)) {
      film.actorList.push_back(anyOf(tables.m_actorsData, best ? 34 : static_cast<int>(tables.m_actorsData.size())));
    }
    // Must come first, since it works out the box office and the rating that the achievements are
    // given.
    CalcFilmBoxOffice(film, heat, FilmConfig().totalBoxOffice);
    Achievements().BoxofficeChampion(film.boxOffice);
    Achievements().Artist(film.boxOffice, film.rating);
    Achievements().Kingofrottentablets(film.boxOffice, film.rating);
  }
  for (const int id : {1032, 1033, 1034}) EXPECT_TRUE(Unlocked(id)) << id;
}

TEST_F(ShippedAchievementsTest, TheRichestUpbringingLeadsToATopUniversity) {
  Child& child = HaveChild();
  Drag("scb", 0);
  while (child.inEducation()) GrowAYear(child);
  EXPECT_TRUE(Unlocked(1027));
  EXPECT_TRUE(Unlocked(1030));
}

// What a parent below two million can spare: the least capital, every third year.
TEST_F(ShippedAchievementsTest, APoorParentsChildSometimesMakesAHundredMillion) {
  constexpr Money kFortune = 100'000'000;
  Money highest = 0;
  // Up to 300 children are tried, and no further one is born once the fortune has been made.
  for (int family = 0; family < 300 && highest < kFortune; ++family) {
    Child& child = HaveChild();
    while (child.age < 55) {
      GrowAYear(child);
      // From 18 to 54 this gives 13 investments.
      if (child.age >= 18 && child.age % 3 == 0) child.TakeInvestment(Child::kLeastCapital);
      // The highest sum of any year counts, so a fortune that is lost again later is still seen.
      highest = std::max(highest, child.asset);
    }
  }
  EXPECT_GE(highest, kFortune);
}

}  // namespace
}  // namespace qianfan
