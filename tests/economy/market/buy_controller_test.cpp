#include "economy/market/buy_controller.h"

#include "engine/base/format.h"
#include "engine/scene/widgets.h"
#include "support/game_test.h"

namespace qianfan {
namespace {

class BuyGoodsTest : public GameTest {
 protected:
  BuyGoodsTest() {
    // The first goods leave the draw, so that the market is 进口车, 白酒 (1,000), 种子, 域名, 玉石.
    for (const int goodsLeft : {8, 7, 6}) random.Always(0, goodsLeft, 0);
    StartInLife();
    ThePlayer().money = 10'500;
  }
};

TEST_F(BuyGoodsTest, OffersAllThatCashAllowsAndCostsOneHealth) {
  Press("m_ShopItems/1");
  EXPECT_EQ(TextOf("input_UI"), "10");
  Drag("slider_UI", 4);
  Press("btnBuy");

  EXPECT_EQ(ThePlayer().money, 6'500);
  EXPECT_EQ(ThePlayer().health, 99);
  EXPECT_EQ(TextOf("packRows/0/count_UI"), "4");
}

TEST_F(BuyGoodsTest, WhateverIsTypedBecomesACountWithinTheOffer) {
  const std::pair<const char*, const char*> cases[] = {{"", "0"},  {"十", "0"},  {"-3", "0"},
                                                       {"7", "7"}, {"11", "10"}, {"99999999999999999999999", "10"}};
  Press("m_ShopItems/1");
  for (const auto& [typed, count] : cases) {
    Type("input_UI", typed);
    EXPECT_EQ(TextOf("input_UI"), count) << typed;
  }
}

// The total and the slider follow each key, and the button charges that total, whether or not the field was left.
TEST_F(BuyGoodsTest, TheTotalOnScreenIsWhatATypedCountCosts) {
  const struct {
    const char* typed;
    const char* shown;
    std::int64_t units;
  } cases[] = {{"3", "3", 3},
               {"", "", 0},
               {"10", "10", 10},
               {"12", "10", 10},
               {"0", "0", 0},
               {"03", "3", 3},
               {"-", "0", 0},
               {"-2", "0", 0},
               {"a", "0", 0},
               {"2b", "0", 0},
               {"9999999999999999999999999", "10", 10}};
  for (const auto& [typed, shown, units] : cases) {
    SCOPED_TRACE(typed);
    ThePlayer().money = 10'500;
    Press("m_ShopItems/1");
    Drag("slider_UI", 0);
    TypeOnly("input_UI", typed);
    EXPECT_EQ(TextOf("input_UI"), shown);
    EXPECT_EQ(TextOf("hintTotal_UI"), Tr("tx_ui_costInAll", N0(units * 1'000)));
    EXPECT_EQ(dynamic_cast<ui::Slider&>(*Find("slider_UI")).value(), units);
    Press("btnBuy");
    EXPECT_EQ(ThePlayer().money, 10'500 - units * 1'000);
    EXPECT_FALSE(Shows("BuyGoodsDialog"));
  }
}

// The total is labelled as the sale dialog labels its own, 到手：.
TEST_F(BuyGoodsTest, TheTotalIsLabelledWithAColon) {
  ThePlayer().money = 10'500;
  Press("m_ShopItems/1");
  TypeOnly("input_UI", "3");
  EXPECT_EQ(TextOf("hintTotal_UI"), "合计：3,000");
}

}  // namespace
}  // namespace qianfan
