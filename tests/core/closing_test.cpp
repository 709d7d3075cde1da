/*
 * Follows one life through attempts to close the window: the question comes up, is put away, is
 * answered and at last is no longer needed.
 */
#include "support/game_test.h"

namespace qianfan {
namespace {

TEST_F(GameTest, ClosingTheWindowMidLifeAsksFirstAndEscKeepsTheGame) {
  StartAtTitle();
  EXPECT_TRUE(game().scene().MayClose()) << "at the title menu";

  BeginLife();
  Press("m_ShopItems/0");
  EXPECT_FALSE(game().scene().MayClose());
  EXPECT_FALSE(game().scene().MayClose()) << "a second try while it asks";
  EXPECT_EQ(Top().name(), "askToClose") << "above any dialog";
  // This closes the question alone; the dialog beneath it is on top again.
  EXPECT_TRUE(HitKey("askToClose/close_Btn"));
  EXPECT_FALSE(Shows("askToClose"));
  EXPECT_EQ(Top().name(), "BuyGoodsDialog");
  EXPECT_FALSE(desktop.askedToQuit);

  EXPECT_FALSE(game().scene().MayClose());
  EXPECT_FALSE(HitKey("askToClose/btnYes")) << "an Enter meant for what was there before";
  // The question takes a yes only after it has been up for a while, so the same key now works.
  Run(1);
  EXPECT_TRUE(HitKey("askToClose/btnYes"));
  EXPECT_TRUE(desktop.askedToQuit);

  // Cleared so that the last check shows that MayClose by itself does not quit.
  desktop.askedToQuit = false;
  Press("BuyGoodsDialog/close_Btn");
  Retire();
  EXPECT_TRUE(game().scene().MayClose()) << "once the life is settled";
  EXPECT_FALSE(desktop.askedToQuit);
}

}  // namespace
}  // namespace qianfan
