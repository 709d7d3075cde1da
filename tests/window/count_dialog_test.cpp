/*
 * Drives the count field of the buying and selling dialogs as a player would, by clicks and typed
 * text. One test looks at what the field holds after typing, the other at whether the buttons move
 * when the doubling offer goes and returns.
 */
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/market/shop_controller.h"
#include "window_test.h"

namespace qianfan {
namespace {

TEST_F(WindowTest, TypingIntoACountFieldReplacesTheCountThatItShows) {
  StartInLife();
  ThePlayer().money = 100'000'000;
  // Typed text that was appended would read "73" over 7 and "1003" over 100.
  for (const std::int64_t shown : {0, 7, 100}) {
    Click("m_ShopItems/0");
    Drag("slider_UI", shown);
    Click("input_UI");
    Compose("3");
    EXPECT_EQ(TextOf("input_UI"), "3") << "over " << shown;
    Click("close_Btn");
  }
}

TEST_F(WindowTest, TheSellDialogsButtonsStandStillWhileACountIsTyped) {
  StartInLife();
  ThePlayer().money = 100'000'000;
  Click("m_ShopItems/0");
  Click("btnBuy");
  DismissAll();
  // Raised after the purchase, so that the goods in the pack now sell at a gain.
  Registry().m_ShopCtrl->m_ShopItems[0].price *= 2;
  Click("packRows/0");
  ASSERT_TRUE(Shows("btn_doublePrice")) << "a sale at a gain may be doubled";
  const auto placeOf = [this](std::string_view path) { return PlaceOf(path).value_or(QPointF()).y(); };
  const double sell = placeOf("btnSell");
  const double cancel = placeOf("close_Btn");

  Click("input_UI");
  Compose("0");
  EXPECT_FALSE(Shows("btn_doublePrice")) << "no gain, no offer";
  EXPECT_EQ(placeOf("btnSell"), sell);
  EXPECT_EQ(placeOf("close_Btn"), cancel);
  Compose("5");
  EXPECT_TRUE(Shows("btn_doublePrice"));
  EXPECT_EQ(placeOf("btnSell"), sell);
}

}  // namespace
}  // namespace qianfan
