/*
 * Exercises the heirloom shelf in the talent panel: buying, choosing, selling and strengthening.
 * The fixture opens the shelf with 5,000 points and fixed level weights, and the tests queue their
 * draws before pressing, so the rolled levels are known. Restart goes back to the title and
 * reopens the shelf, which separates what was saved from what the screen merely showed. The shelf
 * lists the newest heirloom first, while the stored list keeps the order of purchase, so row
 * numbers and stored indices run in opposite directions.
 */
#include "progression/heirlooms/heirloom_treasure.h"
#include "progression/talents/science_tree_controller.h"
#include "support/game_test.h"

namespace qianfan {
namespace {

class HeirloomShelfTest : public GameTest {
 protected:
  HeirloomShelfTest() {
    StartAtTitle();
    Profile().tag_unlockHeirloom = true;
    Profile().sciencePoint = 5'000;
    // The weights add up to 100: a draw of 0 is gold, 1 to 9 silver and 10 to 99 copper. The tests
    // rely on these borders when they queue a level.
    Registry().heirloom_rollGold = 1;
    Registry().heirloom_rollSilver = 9;
    Registry().heirloom_rollCopper = 90;
    OpenShelf();
  }

  void OpenShelf() {
    TalentPanel().Show();
    Press("tabHeirloom");
  }
  Lines Buy(int offer) {
    Press("objAddTreasure");
    Press("offers/" + std::to_string(offer) + "/btnTalent");
    Press("btnBuy");
    return DismissAll();
  }
  // The draws are of the level, the kind and the value.
  void Strengthen(const char* button, std::initializer_list<std::int64_t> draws) {
    // The draws are queued first because the roll happens during the press.
    random.Queue(draws);
    Press(button);
  }
  void OpenStrengthening() {
    Buy(0);
    Press("btnStrengthen");
  }
  void Restart() {
    ReachTitle();
    OpenShelf();
  }
};

TEST_F(HeirloomShelfTest, OnlyTheFirstIsChosenByItselfAndCopiesAreToldApart) {
  // Exactly the price of two at 1,000 each, so spending the last point is allowed.
  Profile().sciencePoint = 2'000;
  Buy(0);
  EXPECT_TRUE(Shows("objTip"));
  Buy(0);
  Restart();
  EXPECT_EQ(Profile().sciencePoint, 0);
  // Row 1 is the older copy, stored at index 0. Row 0 is the newer one at index 1, which the
  // presses below choose and release again.
  EXPECT_TRUE(Find("heirlooms/1")->selected()) << "the newest is listed first";

  Press("heirlooms/0");
  EXPECT_FALSE(Find("heirlooms/1")->selected());
  EXPECT_EQ(ChosenHeirloom(), &OwnedHeirlooms()[1]);
  // A second press on the chosen heirloom releases it, and after the restart none may be chosen in
  // its place.
  Press("heirlooms/0");
  Restart();
  EXPECT_EQ(ChosenHeirloom(), nullptr);
  EXPECT_FALSE(Shows("objIntroduction"));
}

TEST_F(HeirloomShelfTest, TheStoreRefusesTooFewPointsAndAFullShelf) {
  // Twenty blank entries fill the shelf, so the refusal must come before any points are taken.
  OwnedHeirlooms().resize(20);
  EXPECT_TRUE(Mentions(Buy(0), Tr("tx_code_storeBuyTreasureLimit")));
  EXPECT_EQ(RowsOf("offers").size(), 5) << "a season's reward is not for sale";
  EXPECT_EQ(Profile().sciencePoint, 5'000);

  OwnedHeirlooms().clear();
  // One point short of the price. The store is still open from the refused purchase, so the offer
  // can be pressed directly.
  Profile().sciencePoint = 999;
  Press("offers/0/btnTalent");
  Press("btnBuy");
  EXPECT_TRUE(Shows("objAdTab"));
  EXPECT_TRUE(OwnedHeirlooms().empty());
  EXPECT_EQ(Profile().sciencePoint, 999);
}

TEST_F(HeirloomShelfTest, OnlyABareHeirloomCanBeSold) {
  OpenStrengthening();
  Press("btnTalent");
  Press("StrengthenDialog/close_Btn");
  Press("btnAskSell");
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_heirloomSellTreasureWithoutProperty")));

  // Strips the property in memory, leaving the heirloom bare, which is what selling asks for.
  ChosenHeirloom()->listProperty.clear();
  Press("btnAskSell");
  Press("btnSell");
  EXPECT_FALSE(Shows("objTip"));
  Restart();
  EXPECT_TRUE(RowsOf("heirlooms").empty());
  // From 5,000 come off 1,000 for the heirloom and 10 for the first strengthening, and the sale
  // returns 500, half the price.
  EXPECT_EQ(Profile().sciencePoint, 5'000 - 1'000 - 10 + 500);
}

TEST_F(HeirloomShelfTest, RollsFollowTheWeightsAndPricesFollowTheCount) {
  using enum HeirloomPropertyLevel;
  Profile().diamond = 4;
  OpenStrengthening();
  Strengthen("btnTalent", {0, 2, 13});
  Strengthen("btnTalent", {9, 0, 9});
  Strengthen("btnTalent", {10, 3});  // past the kind that weighs nothing
  random.Always(0, 10, 9);           // diamonds draw from gold and silver alone
  random.Always(0, 7, 6);
  Press("btnDiamond");
  // The first press spends all four diamonds, so the second is refused and adds no property.
  Press("btnDiamond");
  EXPECT_TRUE(Mentions({TextOf("objTalentHint/txContent")}, Tr("tx_code_heirloomNotEnoughDiamond")));

  Restart();
  std::vector<HeirloomPropertyLevel> levels;
  for (const HeirloomCurProperty& property : ChosenHeirloom()->listProperty) levels.push_back(property.level);
  EXPECT_EQ(levels, (std::vector{Gold, Silver, Copper, Silver}));
  // Four properties come out as two lines, because those of one kind are added together.
  EXPECT_EQ(TextOf("objIntroduction/txProperty"), "总资产2.2%\n现金+3000");
  // The price in points rises by 10 with each property already there: 10, 20, 30. The diamond roll
  // costs no points.
  EXPECT_EQ(Profile().sciencePoint, 4'000 - 10 - 20 - 30);
  EXPECT_EQ(Profile().diamond, 0);
}

TEST_F(HeirloomShelfTest, ClearingSparesThreeLocksAndAsksBeforeLosingGold) {
  OpenStrengthening();
  // Six properties are the limit, and the draw of 0 makes them gold.
  for (int count = 0; count < 6; ++count) Strengthen("btnTalent", {0});
  EXPECT_FALSE(CanPress("btnTalent"));
  const auto icon = [this] { return static_cast<ui::Image*>(Find("heirlooms/0/imgIcon"))->sprite(); };
  EXPECT_EQ(icon(), "heirloom_watch_gold");

  // Three locks are allowed, so rows 0, 2 and 4 take theirs and the fourth press is answered with
  // a hint.
  for (const char* row : {"properties/0", "properties/2", "properties/4", "properties/5"}) Press(row);
  Press("objTalentHint/btnOk");
  EXPECT_EQ(TextOf("txCount"), "3/3");
  EXPECT_FALSE(Find("properties/5")->selected());

  Press("btnBack");
  // Closing the question leaves the six untouched; the answer below clears the three unlocked
  // ones.
  Press("objBackWithGoldSelect/close_Btn");
  EXPECT_EQ(ChosenHeirloom()->listProperty.size(), 6);
  Press("btnBack");
  Press("btnYes");
  // Three properties remain, so the next costs 40: the price follows the present count, not the
  // number of rolls made. The icon also loses its gold, although the three that are left are gold.
  EXPECT_EQ(TextOf("btnTalent"), "40");
  EXPECT_EQ(icon(), "heirloom_watch");

  // A draw of 50 is copper, so going back clears it without a question, and the three locked ones
  // survive the restart.
  Strengthen("btnTalent", {50});
  Press("btnBack");
  Restart();
  EXPECT_EQ(ChosenHeirloom()->listProperty.size(), 3);
}

TEST_F(HeirloomShelfTest, SavedHeirloomsTakeTheTablesTextsIfItStillHasThem) {
  OwnedHeirlooms().resize(2);
  OwnedHeirlooms()[0].ID = 1001;
  OwnedHeirlooms()[0].introduction = "旧故事";
  // The table has no 1999, so this heirloom keeps its saved name and gets the default icon. For
  // 1001 the table's name is shown, while the saved introduction is left as it was.
  OwnedHeirlooms()[1].ID = 1999;
  OwnedHeirlooms()[1].name = "绝版";
  SaveProfile();
  Restart();
  EXPECT_EQ(TextOf("heirlooms/1/txName"), "怀表");
  EXPECT_EQ(OwnedHeirlooms()[0].introduction, "旧故事");
  EXPECT_EQ(TextOf("heirlooms/0/txName"), "绝版");
  EXPECT_EQ(static_cast<ui::Image*>(Find("heirlooms/0/imgIcon"))->sprite(), "heirloom_default");
}

TEST_F(HeirloomShelfTest, TheGuideLeadsToTheStore) {
  Press("tabTree");
  TalentPanel().tag_showHeirloomGuid = true;
  // Gives the panel a moment to notice the flag and put up the guide before its steps are pressed.
  Driver::Run(0.1);
  Press("btnStep_RD");
  Press("btnStep_LU");
  EXPECT_TRUE(CanPress("offers/0/btnTalent"));
}

}  // namespace
}  // namespace qianfan
