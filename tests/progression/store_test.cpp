/*
 * Covers the three ways to gain something in the store: exchanging diamonds for talent points,
 * buying diamonds and redeeming gift codes. Each test changes the profile or settings, presses the
 * buttons and reads the messages that DismissAll returns. The 180 in the expected points is what
 * the profile holds before anything is credited.
 */
#include "progression/store/store_ctrl.h"
#include "talent_panel_test.h"

namespace qianfan {
namespace {

using TalentStoreTest = GameTest;

// The second pack takes all 45 diamonds for 160 points, so the first one, tried after it, must be
// refused.
TEST_F(TalentStoreTest, APackIsExchangedForExactlyItsDiamondsAndNoFewer) {
  StartAtTitle();
  Profile().diamond = 45;
  Press("btnStartStore");
  EXPECT_FALSE(Shows("btn_diamond") || Shows("btn_cardRoll"));
  for (const char* pack : {"packs/1/btn", "packs/0/btn"}) {
    Press(pack);
    Press("btnExchange");
  }
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_heirloomNotEnoughDiamond")));
  Press("btn_heirloom");
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_code_unlockHeirloom")));
  EXPECT_TRUE(Shows("StoreTalent"));

  ReachTitle();
  EXPECT_EQ(Profile().diamond, 0);
  EXPECT_EQ(Profile().sciencePoint, 180 + 160);
}

TEST_F(TalentStoreTest, WithoutAPaymentServiceTheWaitEndsAndNothingIsCredited) {
  StartAtTitle();
  // Opened by a direct call, because the title's store button leads to a store without this tab.
  Registry().m_StoreCtrl->ShowStoreDiamond();
  // The packs lie under their own tab, marked, though the store hides that tab at first.
  ASSERT_TRUE(Shows("btn_diamond"));
  EXPECT_TRUE(Find("btn_diamond")->selected() && !Find("btn_talent")->selected());
  Press("packs/0/btn");
  EXPECT_EQ(Top().name(), "StoreLoading");
  Driver::Run(2);
  DismissAll();
  EXPECT_EQ(Top().name(), "StorePanel");
  EXPECT_EQ(Profile().diamond, 0);
}

TEST_F(TalentStoreTest, AGiftCodeMustMatchExactlyAndPaysOnceForAProfile) {
  // Has to be set before the launch. The first code carries no amount and counts as already
  // redeemed, while the second pays 500.
  settings.Set("giftCodes", Lines{"旧码", "Sail|500"});
  StartAtTitle();
  Profile().tag_hasExchangePoint = true;
  const auto redeem = [this](const char* code) {
    Press("btnAbout");
    Type("key_InputField", code);
    Press("btnExchange");
    return DismissAll();
  };
  EXPECT_TRUE(Mentions(redeem(""), Tr("tx_ui_giftPrompt")));
  EXPECT_TRUE(Mentions(redeem("sail"), Tr("tx_ui_giftInvalid")));
  EXPECT_TRUE(Mentions(redeem("Sail "), Tr("tx_ui_giftInvalid")));
  EXPECT_TRUE(Mentions(redeem("旧码"), Tr("tx_ui_giftRedeemed")));
  EXPECT_TRUE(Mentions(redeem("Sail"), Tr("tx_ui_giftGranted", 500)));
  ReachTitle();
  EXPECT_TRUE(Mentions(redeem("Sail"), Tr("tx_ui_giftRedeemed")));
  EXPECT_EQ(Profile().sciencePoint, 180 + 500);
}

}  // namespace
}  // namespace qianfan
