/*
 * Plays through whole stretches of a life with clicks, keys and typed text. The first test goes
 * from naming the player to retirement, then reopens the same data folder and compares what was
 * saved. The second stays in the buying dialog and checks its slider, its field and its hold on
 * the clicks outside it.
 */
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/market/shop_controller.h"
#include "engine/base/format.h"
#include "engine/host/sqlite_store.h"
#include "foundation/language/language_controller.h"
#include "window_test.h"

namespace qianfan {
namespace {

TEST_F(WindowTest, AFirstLifeByMouseAndKeyboardIsThereAfterARestart) {
  store = std::make_unique<SqliteStore>(dataFolder);
  ReachTitle();
  Click("btnStart");
  Compose("阿帆");
  Hit(Key::kEnter);
  EXPECT_EQ(Profile().name, "阿帆");
  Hit(Key::kEscape);
  Click("btnStart");
  ASSERT_TRUE(RunUntil([&] { return Shows("GameScreen"); }));
  DismissAll();

  Click("m_ShopItems/0");
  Hit(Key::kEscape);
  ASSERT_TRUE(Shows("BuyGoodsDialog")) << "the guide allows only buying";
  const Money atFirst = ThePlayer().money;
  Click("btnBuy");
  Click("btnNextYear");
  DismissAll();
  Click("packRows/0");
  Hit(Key::kEnter);
  EXPECT_GT(ThePlayer().money, atFirst);
  Click("GuideSummary/btnOk");
  DismissAll();

  ThePlayer().Earn(5'000'000);  // enough for talent points
  Click("btnAheadRetired");
  Click("btnYes");
  WaitFor("TalentPointsDialog/close_Btn");
  // Read while the life's result is still at hand; after the restart it must come back as the
  // highest wealth on record.
  const Money atLast = ThePlayer().gameOverMoney;
  Click("TalentPointsDialog/close_Btn");
  Click("Ok_Button");
  WaitFor("btnScienceTree");

  Quit();
  // The old store is let go before another opens the same folder, so what the title shows next was
  // read back from disk.
  store.reset();
  store = std::make_unique<SqliteStore>(dataFolder);
  ReachTitle();
  Click("btnSummary");
  EXPECT_EQ(TextOf("txName"), "阿帆");
  EXPECT_EQ(Profile().allRound, 1);
  EXPECT_EQ(Profile().historicHighMoney, atLast);
}

TEST_F(WindowTest, ACountIsTypedOrDraggedAndADialogTakesAllClicks) {
  StartInLife();
  ThePlayer().money = 100'000'000;
  Click("m_ShopItems/0");
  Click("slider_UI");
  // The click lands in the middle of the slider, halfway to the 100 that can be bought.
  EXPECT_EQ(TextOf("input_UI"), "50");

  // The button lies behind the open dialog, so the click must not reach it and the year stands
  // still.
  Click("btnNextYear");
  EXPECT_EQ(Registry().year, kStartingAge);

  Click("input_UI");
  Compose("999");
  // The 999 typed is held to the limit of 100: the total is 100 times the price, and 100 goods are
  // bought.
  EXPECT_EQ(TextOf("hintTotal_UI"), Tr("tx_ui_costInAll", N0(100 * Registry().m_ShopCtrl->m_ShopItems[0].price)))
      << "the total follows the keys";
  Click("btnBuy");
  EXPECT_EQ(ThePlayer().item_CurrentCount, 100);
}

}  // namespace
}  // namespace qianfan
