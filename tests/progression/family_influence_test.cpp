/*
 * Follows the family influence board from buying an item to what it unlocks in later lives, and
 * the choice of goods that depends on it. Purchases change the profile, while the registry and the
 * lists on screen pick the change up when a life begins. The tests therefore count what is locked
 * or missing, buy, begin a life and count again. A generated table with items at one point each
 * keeps the larger purchases cheap.
 */
#include "economy/industry/industry_controller.h"
#include "economy/industry/industry_data.h"
#include "economy/market/item_data.h"
#include "economy/spending/payment_controller.h"
#include "economy/spending/spending_tables.h"
#include "family/partners/appointment_person.h"
#include "talent_panel_test.h"

namespace qianfan {
namespace {

class FamilyInfluenceTest : public TalentPanelTest {
 protected:
  // Items must be bought in order, and the board winds, so the cells are listed along the path: 0,
  // 1, 2, then 5, 4, 3, and so on. The seventeenth item lands on cell 16, and cell 15 stays empty.
  void BuyAllSeventeen() {
    for (const int cell : {0, 1, 2, 5, 4, 3, 6, 7, 8, 11, 10, 9, 12, 13, 14, 17, 16}) BuyInfluence(cell);
  }
};

// Items 1001 and up, named 1, 2, ..., for a point each.
std::string InfluenceTable(int items) {
  // For n = 3 the row reads 1003,1003,,,3,1,influence_ai,3,no,0, with the name 3 and a cost of one
  // point.
  std::string table = "header";
  for (int n = 1; n <= items; ++n) table += Format("\n{0},{0},,,{1},1,influence_ai,{1},no,0", 1000 + n, n);
  return table;
}

TEST_F(FamilyInfluenceTest, TheBoardWindsInRowsOfThree) {
  // A dot is an empty cell. The second row fills from the right, so five items read 123.54, and
  // the tenth item starts the fourth row at its right end.
  const std::pair<int, const char*> cases[] = {{0, ""},       {1, "1"},       {4, "123..4"},
                                               {5, "123.54"}, {7, "1236547"}, {10, "123654789..10"}};
  for (const auto& [items, board] : cases) {
    // Ends the run of the previous case, so that the board is built from the table put in place
    // next.
    Quit();
    UseTable("FamilyInfluence_data", InfluenceTable(items));
    OpenUnlockedTab("tabInfluence", 0);
    std::string cells;
    for (const Node* cell : RowsOf("board")) {
      const auto& name = static_cast<const ui::Text&>(*cell->Find("txName"));
      cells += name.shown() ? name.text() : ".";
    }
    EXPECT_EQ(cells, board);
  }
}

TEST_F(FamilyInfluenceTest, ItemsGoInOrderOnceEachAndForMoreThanTheirCost) {
  OpenUnlockedTab("tabInfluence", 300);
  // Cell 1 is pressed before cell 0 has been bought, so it is refused. The hint names the pressed
  // item itself, not the one that has to come first.
  Press("board/1/btn");
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_canFamilyInfluenceHint", "新产业", "制药厂")));
  Press("board/5/btn");
  EXPECT_NE(Top().name(), "objTalentHint") << "a partner speaks from a panel of their own";
  DismissAll();

  BuyInfluence(0);
  Press("board/0/btn");
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_maxFamilyInfluenceHint", "新货物", "狗粮")));
  BuyInfluence(1);
  DismissAll();
  EXPECT_TRUE(Shows("StorePanel"));
  // The first item took 100 of the 300 points. The second was not bought with the 200 left, and
  // the store opened instead, because the points must exceed the cost.
  EXPECT_EQ(Profile().sciencePoint, 200);
}

TEST_F(FamilyInfluenceTest, WhatWasBoughtIsUnlockedInTheLivesOfALaterRun) {
  UseTable("FamilyInfluence_data", InfluenceTable(17));
  // One point more than the seventeen items cost together, since a purchase needs more points than
  // its price: the last one is made with 2 in hand.
  OpenUnlockedTab("tabInfluence", 18);
  BuyAllSeventeen();
  ReachTitle();
  const GameDataController& registry = Registry();
  const auto stillLocked = [&] {
    using std::ranges::count;
    // This flag reads the other way round from tag_show: true means the partner is still held
    // back, so here the true ones are counted.
    const auto held = [](const auto& partner) { return partner.second->tag_BelongFamilyInfluence; };
    return std::vector{count(registry.IndustryDatas, false, &IndustryData::tag_show),
                       count(registry.Payment_Car_Datas, false, &PropertyData::tag_show),
                       count(registry.Payment_DwellingHouse_Datas, false, &PropertyData::tag_show),
                       count(registry.Appointment_Persons_Datas, true, held)};
  };
  // Something must be locked beforehand, or the zeros below would prove nothing. It also shows
  // that buying alone changes nothing until the next life begins.
  for (const auto locked : stillLocked()) EXPECT_GT(locked, 0);

  BeginLife();
  for (const auto locked : stillLocked()) EXPECT_EQ(locked, 0);
  EXPECT_TRUE(std::ranges::all_of(registry.itemDatas, &ItemData::tag_unlock));
  EXPECT_EQ(registry.itemMidDatas.size(), 8u) << "new goods wait to be selected";
  EXPECT_EQ(registry.allowCreateCompanyCount, 2);
  EXPECT_EQ(registry.allowCreateBallTeamCount, 2);
}

TEST_F(FamilyInfluenceTest, WhatIsBoughtBetweenTwoLivesIsOnOfferOnceInEachLaterOne) {
  UseTable("FamilyInfluence_data", InfluenceTable(17));
  StartInLife();
  const GameDataController& registry = Registry();
  const auto hiddenRows = [](const Node& list) { return std::ranges::count(list.children(), false, &Node::active); };
  const auto missing = [&] {
    // Any count but one is a fault, so this catches a partner who is absent from the lottery as
    // well as one entered twice.
    const auto notOnceInLottery = [&](const Appointment_Person* partner) {
      return std::ranges::count(registry.Appointment_FactRollPersons_Datas, partner) != 1;
    };
    return std::vector{hiddenRows(registry.m_IndustryController->m_IndustryTypes),
                       hiddenRows(*registry.m_PaymentController->payment_Car.Find("rows")),
                       hiddenRows(*registry.m_PaymentController->payment_DwellingHouse.Find("rows")),
                       std::ranges::count_if(registry.Appointment_FamilyInfluencePersons_Datas, notOnceInLottery)};
  };
  for (const auto count : missing()) EXPECT_GT(count, 0);
  // The settlement is left before buying, so the purchases fall between two lives of the same run,
  // with the registry and its lists already in use.
  Retire();
  LeaveSettlement();

  Profile().sciencePoint = 18;
  Profile().tag_unlockFamilyInfluence = true;
  Press("btnScienceTree");
  Press("tabInfluence");
  BuyAllSeventeen();
  Press("close_Btn");
  BeginLife();
  // Goes through three lives because an entry added again at each start would look right in the
  // first and be doubled in the second.
  for (int life = 0; life < 3; ++life, LiveAgain()) {
    for (const auto count : missing()) EXPECT_EQ(count, 0) << "life " << life;
  }
}

using GoodsSelectTest = TalentPanelTest;

TEST_F(GoodsSelectTest, AnUnlockedKindCanOnlyBeSwappedIn) {
  // The first influence item costs 100, and a purchase needs more points than its price, hence
  // 101.
  OpenUnlockedTab("tabGoods", 101);
  Press("listGoodsItem/8");
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_NeedUnlockHint")));
  Press("tabInfluence");
  BuyInfluence(0);
  Press("tabGoods");
  Press("listGoodsItem/8");
  // Eight kinds are already chosen, so the ninth is refused even though it is unlocked. Row 0 has
  // to be deselected before row 8 can take its place.
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_eightItemHint")));
  Press("listGoodsItem/0");
  Press("listGoodsItem/8");
  Press("close_Btn");

  ReachTitle();
  BeginLife();
  // Rows 0 and 8 stand for goods 1001 and 1009, so the swap has reached the goods of the new life.
  EXPECT_FALSE(Registry().itemMidDatas.contains(1001));
  EXPECT_TRUE(Registry().itemMidDatas.contains(1009));
}

TEST_F(GoodsSelectTest, WithSevenChosenNothingIsSavedAndOnlyAResetLeadsOut) {
  OpenUnlockedTab("tabGoods", 0);
  const std::string saved = Profile().goodsState;
  // Deselecting one leaves seven, and neither the other tab nor the close button may then lead
  // away.
  Press("listGoodsItem/0");
  for (const char* wayOut : {"tabTree", "close_Btn"}) {
    Press(wayOut);
    DismissAll();
    EXPECT_TRUE(Shows("GoodsSelectPage")) << wayOut;
  }
  EXPECT_EQ(Profile().goodsState, saved);

  Press("btnReset");
  EXPECT_TRUE(Find("listGoodsItem/0")->selected());
  Press("close_Btn");
  EXPECT_FALSE(Shows("TalentPanel"));
}

}  // namespace
}  // namespace qianfan
