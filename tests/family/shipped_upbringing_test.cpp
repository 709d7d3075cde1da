/*
 * Raises one child per partner, kind of university and upbringing on the shipped tables, and
 * compares how far the dearest and the cheapest upbringing lead. The child is aged directly, year
 * by year, while the player's own year stands still, and its study dialogs are answered as they
 * appear.
 */
#include <gtest/gtest.h>

#include "core/hints/game_hint_controller.h"
#include "driver/driver.h"
#include "family/children/child_controller.h"
#include "family/partners/knapsack_show_fere.h"
#include "family/partners/roster.h"

namespace qianfan {
namespace {

// On the shipped tables: what the upbringing costs must decide how far a child gets.
class ShippedUpbringingTest : public testing::Test, public Driver {
 protected:
  struct Career {
    bool doctor = false;
    bool master = false;
    bool couldFound = false;
  };

  void TearDown() override { Quit(); }

  // Only the child ages. It asks for every degree at that kind of university and is followed until it is 55.
  Career Raise(Appointment_Person& parent, bool richest, const char* university) {
    Player& player = ThePlayer();
    ChildController& children = *player.m_ChildController;
    children.ResetData();
    // Enough money that the player's purse never decides the outcome.
    player.money = 1'000'000'000;
    player.fere = &parent;
    Child& child = children.allChilds.emplace_back();
    child.Init();
    // The parent is set as spouse only while the child is initialised, so no marriage affects the
    // years that follow.
    player.fere = nullptr;
    children.SetUI();
    children.ShowChildTab();
    DismissAll();
    if (richest) Drag("scb", 0);

    Career career;
    while (child.age < 55) {
      child.NextYear();
      Hints().ShowHintText();
      if (Shows("StudyOrWorkDialog")) Press(university);
      DismissAll();
      // The flags only ever turn on, so a degree course or a fortune seen in one year still counts
      // at 55.
      career.master |= child.atUniversity() && child.curUniversityState == 1;
      career.doctor |= child.atUniversity() && child.curUniversityState == 2;
      career.couldFound |= child.asset >= Child::kLeastCapital;
    }
    return career;
  }
};

TEST_F(ShippedUpbringingTest, TheRichestLeadsToADoctorateAndCapitalAndTheCheapestToNeither) {
  StartInLife();
  for (const auto& [ID, parent] : Registry().Appointment_Persons_Datas) {
    for (const char* university : {"btnDomestic", "btnForeign"}) {
      SCOPED_TRACE(parent->name + " " + university);
      const Career richest = Raise(*parent, true, university);
      EXPECT_TRUE(richest.doctor && richest.couldFound);
      const Career cheapest = Raise(*parent, false, university);
      // The cheapest upbringing must not even reach university state 1.
      EXPECT_FALSE(cheapest.master || cheapest.couldFound);
    }
  }
}

}  // namespace
}  // namespace qianfan
