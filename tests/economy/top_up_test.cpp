#include "core/hints/game_hint_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "support/life_test.h"

namespace qianfan {
namespace {

class MoneyTopUpTest : public LifeTest {
 protected:
  MoneyTopUpTest() { StartInLife(); }

  // Returns what pressing the button pays a player of 1,000,000 who has just turned that age.
  Money TakeGiftAt(int age, std::string_view button) {
    Registry().year = age - 1;
    Press("btnNextYear");
    // The gift is worked out when it comes up, after whatever else the year brings.
    for (int dialogs = 0; dialogs < 50 && !Shows("DecadeGiftDialog"); ++dialogs) {
      ThePlayer().money = 1'000'000;
      if (!Dismiss()) return 0;
    }
    Press(button);
    DismissAll();
    return ThePlayer().money - 1'000'000;
  }
};

TEST_F(MoneyTopUpTest, TheCinemaPaysFiveRisingTiersForDiamonds) {
  Press("btnCinema");
  Press("objDiamondBtn_AddMoney");
  ExpectMessage(Tr("tx_code_NotEnoughDiamond"));
  Press("close_Btn");

  const struct {
    Money wealth, paid;
    int diamonds;
  } tiers[] = {{1'234'567, 22'346, 5},
               {-1'000'000, 15'000, 8},
               {1'000'000, 40'000, 10},
               {1'000'000, 50'000, 20},
               {1'000'000, 60'000, 30}};
  for (const auto& [wealth, paid, diamonds] : tiers) {
    ThePlayer().money = wealth;
    Profile().diamond = diamonds;
    Press("btnCinema");
    Press("objDiamondBtn_AddMoney");
    DismissAll();
    EXPECT_EQ(ThePlayer().money, wealth + paid);
    EXPECT_EQ(Profile().diamond, 0);
  }
  Press("btnCinema");
  ExpectMessage(Tr("tx_code_watchcinamaOverTip"));
}

TEST_F(MoneyTopUpTest, TheGiftComesOnceOnRoundBirthdaysAndIsDoubledFreeInTheFirstLife) {
  // 20,000 and 3 %, which in single precision is a shade less.
  constexpr Money kGift = 49'999;
  EXPECT_EQ(TakeGiftAt(30, "btnDouble"), 2 * kGift);
  Hints().ShowHintText();
  EXPECT_FALSE(Shows("DecadeGiftDialog"));
  EXPECT_EQ(TakeGiftAt(35, "btnDouble"), 0);

  Profile().allRound = 1;
  EXPECT_EQ(TakeGiftAt(40, "objBtnNoAD"), kGift);
  Profile().diamond = 10;
  EXPECT_EQ(TakeGiftAt(50, "DecadeGiftDialog/btnDiamond"), 2 * kGift);
  EXPECT_EQ(Profile().diamond, 0);
}

}  // namespace
}  // namespace qianfan
