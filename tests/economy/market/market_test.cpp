/*
 * Trades goods through the market rows, the warehouse rows and their dialogs, and checks prices,
 * averages, limits, bonuses and the cost of more room. A price set through SetPrice takes hold
 * with the next turn, so tests set it, call NextYear and then sell. Sell works on the first
 * warehouse row, which makes the order of purchases matter. The worked sums rest on 100,000 in
 * cash, 100 places, liquor at 1,000 and seeds at 20.
 */
#include "economy/market/buy_controller.h"
#include "economy/market/shop_controller.h"
#include "engine/base/format.h"
#include "foundation/profile/player_prfs_tools.h"
#include "support/life_test.h"

namespace qianfan {
namespace {

class GoodsMarketTest : public LifeTest {
 protected:
  GoodsMarketTest() { StartInLife(); }

  // The reference is to the live row, so a change to its price or data acts on the running game.
  static Item_Shop& row(Good good) { return Registry().m_ShopCtrl->m_ShopItems[good]; }

  // From next year on.
  static void SetPrice(Good good, int price) { row(good).data->price_min = row(good).data->price_max = price; }

  // From the first row of the warehouse. Returns the proceeds.
  Money Sell(std::int64_t units) {
    // Measured around the whole dialog, so a bonus is part of the result.
    const Money before = ThePlayer().money;
    Press("packRows/0");
    Drag("slider_UI", units);
    Press("btnSell");
    return ThePlayer().money - before;
  }
};

TEST_F(GoodsMarketTest, TheLowBandHasOneChanceMoreThanTheHigh) {
  Buy(kLiquor, 1);
  // An odd price leaves a half when multiplied: 1,001 times 1.5 is 1,501.5, which becomes 1,502.
  SetPrice(kLiquor, 1'001);
  ItemData& liquor = *row(kLiquor).data;
  // Both bands are 10 wide, but 10 counts as low and 11 does not, while 90 counts as high and 89
  // does not. On rolls from 0 to 99 that is 11 chances against 10.
  liquor.p_Low = liquor.p_Height = 10;
  liquor.x_Height = 1.5f;
  const struct {
    int roll, price;
    std::string news;
  } years[] = {{10, 500, "白酒跌了"},
               {90, 1'502, "白酒涨了"},
               {11, 1'001, Tr("tx_code_NoMaskEvent")},
               {89, 1'001, Tr("tx_code_NoMaskEvent")}};
  for (const auto& [roll, price, news] : years) {
    SCOPED_TRACE(roll);
    Roll(roll);
    EXPECT_TRUE(Mentions(NextYear(), news));
    EXPECT_EQ(row(kLiquor).price, price);
    EXPECT_EQ(ThePlayer().totalPackMoney, price);
    EXPECT_EQ(dynamic_cast<ui::Image&>(*Find("packRows/0/tipImg")).sprite() == "zhu_items2", roll == 90);
  }
}

TEST_F(GoodsMarketTest, ADullRefreshForcesOneLevelOnTopOfTheRolledPrice) {
  Buy(kSeeds, 1);
  EXPECT_FALSE(Shows("ad_Refesh")) << "not in the first life";
  Profile().allRound = 1;
  Buy(kSeeds, 1);

  // The refresh rolls 1,500 from this factor, and the forced rise doubles that to 3,000.
  row(kLiquor).data->x_Normal = 1.5f;
  SetPrice(kSeeds, 50);
  // Picks the liquor as the good whose level is forced.
  random.Always(0, 5, kLiquor);
  Profile().diamond = 19;
  // Leaves a single refresh, so the button has to vanish once it is used. Its price of 10 takes
  // the 19 diamonds to 9.
  Registry().refeshShopTime = 1;
  Run(0.1);
  const Money total = ThePlayer().GetTotalMoney();
  Press("ad_Refesh");
  Press("btnDiamond");
  ExpectMessage("白酒涨了");
  EXPECT_EQ(row(kLiquor).price, 3'000);
  EXPECT_EQ(Profile().diamond, 9);
  EXPECT_FALSE(Shows("ad_Refesh")) << "that was the last";

  Run(0.1);
  // Two seeds were bought at 20 and now count at 50, which adds 60 to the total.
  EXPECT_EQ(TextOf("totalMoney_UI"), N0(total + 2 * (50 - 20))) << "the seeds held, at the new price";
  ThePlayer().sealItemUpRate = 20;
  EXPECT_EQ(Sell(1), 50) << "still no bonus for what was bought this year";
}

TEST_F(GoodsMarketTest, PurchasesOfOneGoodMergeAtATruncatedAverageAndStopAtTheRoom) {
  // 45 at 20 and 45 at 21 average 20.5, kept as 20. The 90 units leave room for 10, which is what
  // the next offer shows although the cash would buy more.
  Buy(kSeeds, 45);
  SetPrice(kSeeds, 21);
  NextYear();
  Buy(kSeeds, 45);
  EXPECT_EQ(RowsOf("packRows").size(), 1);
  EXPECT_EQ(TextOf("packRows/0/perPrice_UI"), "20");

  Press("m_ShopItems/2");
  EXPECT_EQ(TextOf("input_UI"), "10");
  Press("btnBuy");
  Press("m_ShopItems/2");
  EXPECT_TRUE(Mentions({TextOf("offer/hint_UI")}, Tr("tx_code_canbuyMaxItem_Tip", 100)));
}

TEST_F(GoodsMarketTest, NothingIsOfferedOnCreditOrAtNoPrice) {
  // Debt at a fair price, then cash at a price of zero. Neither may lead to a purchase, and the
  // untouched health shows that none was counted.
  for (const auto& [money, price] : {std::pair{-1, 20}, {1'000, 0}}) {
    ThePlayer().money = money;
    row(kSeeds).price = price;
    Buy(kSeeds, 1);
    EXPECT_TRUE(ThePlayer().m_Items.empty());
    EXPECT_EQ(ThePlayer().health, 100);
  }
}

TEST_F(GoodsMarketTest, ASixthKindIsRefusedAndAGiftOfOneIsDropped) {
  GoodsOffer gift{.price = 1};
  for (const ItemName kind :
       {ItemName::BTC, ItemName::Phone, ItemName::Goal, ItemName::Jade, ItemName::Seeds, ItemName::Car}) {
    gift.SetData(kind);
    BuyController::BuyItemForAppointment(gift, 2, true);
  }
  // Five kinds of two units each; the car, as the sixth kind, was dropped.
  EXPECT_EQ(ThePlayer().item_CurrentCount, 10);

  Buy(kLiquor, 1);
  EXPECT_TRUE(Mentions({TextOf("offer/hint_UI")}, Tr("tx_code_buyMaxTypeItem_Tip", 5)));
  // The full amount shows that the gifts cost nothing and the liquor was not bought.
  EXPECT_EQ(ThePlayer().money, 100'000);
  Press("close_Btn");
  // Seeds are among the five kinds held, so more of them still fit.
  Buy(kSeeds, 1);
  EXPECT_EQ(ThePlayer().item_CurrentCount, 11);
}

TEST_F(GoodsMarketTest, ASaleAboveCostEarnsTheBonusUnlessAnythingHasJustBeenBought) {
  ThePlayer().sealItemUpRate = 20;
  Buy(kLiquor, 30);
  EXPECT_EQ(Sell(1), 1'000);
  SetPrice(kLiquor, 1'500);
  NextYear();

  Press("packRows/0");
  Drag("slider_UI", 10);
  // Ten at 1,500 are 15,000, and a fifth more makes 18,000. The gain shown is that less the cost
  // of 10,000, so it includes the bonus.
  EXPECT_EQ(TextOf("offer/hint_UI"), Tr("tx_code_saleIncome") + "8,000");
  EXPECT_EQ(TextOf("hintTotal_UI"), Tr("tx_code_saleGet") + "18,000");
  Press("close_Btn");
  EXPECT_EQ(Sell(10), 18'000);
  // Buying a different good is enough to cost the next sale its bonus. The sale after that has it
  // back: 9 at 1,500 are 13,500, and with a fifth more 16,200.
  Buy(kSeeds, 1);
  EXPECT_EQ(Sell(10), 15'000);
  EXPECT_EQ(Sell(9), 16'200);
  EXPECT_EQ(TextOf("showPackCount_UI"), "( 1/100 )");
}

TEST_F(GoodsMarketTest, AGainRaisesReputationOnceForEachGoodAndYear) {
  Buy(kLiquor, 10);
  // Sold at cost, so the reputation stays at 0.
  Sell(1);
  EXPECT_EQ(ThePlayer().reputation, 0);
  SetPrice(kLiquor, 1'001);
  for (const int reputation : {2, 4}) {
    NextYear();
    Sell(1);
    // The second gain in the same year adds nothing; the next year gives 2 again.
    Sell(1);
    EXPECT_EQ(ThePlayer().reputation, reputation);
  }
  // One point for the purchase and one for each of the five sales.
  EXPECT_EQ(ThePlayer().health, 94);
}

TEST_F(GoodsMarketTest, AGoodOffTheMarketSellsOnlyWithThePerk) {
  GoodsOffer gold{.price = 100};
  gold.SetData(ItemName::Goal);
  BuyController::BuyItemForAppointment(gold, 10, true);
  Press("packRows/0");
  EXPECT_TRUE(Shows("cantSeal"));
  EXPECT_FALSE(Shows("btnSell"));
  Press("close_Btn");

  ThePlayer().tag_allowSealNotShow = true;
  // Paid at the good's own 300, not at the 100 of the gift.
  EXPECT_EQ(Sell(10), 3'000);

  ThePlayer().sealItemUpRate = 10;
  // A gift does not count as a purchase of this year: 3,000 still earns the tenth on top.
  BuyController::BuyItemForAppointment(gold, 10, true);
  Press("packRows/0");
  EXPECT_EQ(TextOf("hintTotal_UI"), Tr("tx_code_saleGet") + N0(3'300)) << "the sale bonus is shown as it is paid";
  const Money before = ThePlayer().money;
  Press("btnSell");
  EXPECT_EQ(ThePlayer().money - before, 3'300);
}

TEST_F(GoodsMarketTest, OnlyWhatIsHeldCanBeSoldAndEachMultiplierIsRounded) {
  Player& player = ThePlayer();
  Buy(kSeeds, 5);
  player.money = 0;
  // One more than the five held, then none and a negative count; a refusal must change nothing, or
  // the cash checked below would differ.
  for (const int units : {6, 0, -1}) EXPECT_FALSE(player.SealItem("种子", units, 100)) << units;
  EXPECT_FALSE(player.SealItem("白酒", 1, 100));

  player.UpdatePackTotalMoney();
  player.tag_sealItemDoublePrice = true;
  player.sealItemUpRate = 10;
  EXPECT_TRUE(player.SealItem("种子", 3, 100.5));
  EXPECT_EQ(player.money, 664) << "301.5 is 302, doubled 604, and a tenth more 664.4";
  // The doubling is spent by the sale that used it.
  EXPECT_FALSE(player.tag_sealItemDoublePrice);
}

TEST_F(GoodsMarketTest, ADoubledPriceIsTradedAtButDoesNotValueTheWarehouse) {
  Buy(kLiquor, 10);
  Registry().m_ShopCtrl->ChangeAllShopItemPrice(2);
  // Trading follows the doubled 2,000, while the nine left are valued at the plain 1,000 each.
  EXPECT_EQ(Sell(1), 2'000);
  EXPECT_EQ(ThePlayer().totalPackMoney, 9'000);
}

TEST_F(GoodsMarketTest, RoomIsSoldUpToTheNextHundredAtAPriceThatDoubles) {
  constexpr Money kPurse = 1'000'000'000;
  const struct {
    int capacity;
    const char* typed;
    Money cash;
    int rooms;
    Money each;
  } cases[] = {{100, "30", kPurse, 30, 10'000}, {250, "80", kPurse, 50, 20'000},
               {250, "80", 59'999, 2, 20'000},  {950, "99999999999999999999", kPurse, 49, 2'560'000},
               {999, "1", kPurse, 0, 0},        {1'019, "1", kPurse, 1, 5'120'000},
               {100, "-50", kPurse, 0, 0},      {100, "多", kPurse, 0, 0}};
  for (const auto& [capacity, typed, cash, rooms, each] : cases) {
    for (const bool leaveField : {true, false}) {
      SCOPED_TRACE(Format("{0} at {1}, leaving the field: {2}", typed, capacity, leaveField));
      ThePlayer().item_MaxCount = capacity;
      ThePlayer().money = cash;
      Press("btnBuyPackRoom");
      leaveField ? Type("input_UI", typed) : TypeOnly("input_UI", typed);
      // The hint gives the cost in units of ten thousand.
      EXPECT_EQ(TextOf("m_Hint_UI"), Tr("tx_code_costBuyPack", rooms * each / 10'000));
      Press("btnBuy");
      EXPECT_EQ(ThePlayer().item_MaxCount, capacity + rooms);
      EXPECT_EQ(ThePlayer().money, cash - rooms * each);
    }
  }
}

// The preview follows each key, and the sale pays what it said, whether or not the field was left.
TEST_F(GoodsMarketTest, TheProceedsOnScreenAreWhatATypedCountPays) {
  Buy(kLiquor, 10);
  SetPrice(kLiquor, 1'200);
  NextYear();
  const struct {
    const char* typed;
    // The cases share one stock of ten: the first sells 4, the next three sell nothing, and the
    // huge number is cut to the 6 that remain. Their order therefore matters.
    std::int64_t units;
  } cases[] = {{"4", 4}, {"", 0}, {"-", 0}, {"四", 0}, {"9999999999999999999999999", 6}};
  for (const auto& [typed, units] : cases) {
    SCOPED_TRACE(typed);
    const Money before = ThePlayer().money;
    Press("packRows/0");
    TypeOnly("input_UI", typed);
    EXPECT_EQ(TextOf("hint_UI"), Tr("tx_code_saleIncome") + N0(units * 200));
    EXPECT_EQ(TextOf("hintTotal_UI"), Tr("tx_code_saleGet") + N0(units * 1'200));
    Press("btnSell");
    EXPECT_EQ(ThePlayer().money - before, units * 1'200);
  }
  EXPECT_TRUE(RowsOf("packRows").empty());
}

}  // namespace
}  // namespace qianfan
