/*
 * Runs the small visual effects frame by frame in a bare scene: flying coins, a counting label, a
 * moving shine and the icon tables. Where chance or time would blur a result, the ranges are
 * closed or the steps counted, so positions and texts can be compared exactly.
 */
#include "foundation/effects/icon_gather_controller.h"
#include "foundation/effects/icon_shine.h"
#include "foundation/effects/point_to_point_ani_ctrl.h"
#include "foundation/effects/set_num_dynamically.h"
#include "support/bare_host.h"

namespace qianfan {
namespace {

class EffectsTest : public BareHostTest {
 protected:
  EffectsTest() { scene.Start(); }
};

TEST_F(EffectsTest, ACoinBurstsJittersArrivesAndCanFlyAgain) {
  auto& coin = scene.root().Create<PointToPointAni>();
  // Equal minimum and maximum leave nothing to chance: the burst always ends 50 to the right of
  // the start, at 150.
  coin.rdPositionMin_X = coin.rdPositionMax_X = 50;
  coin.rdPositionMin_Y = coin.rdPositionMax_Y = 0;
  coin.rdLifeTime3Min = coin.rdLifeTime3Max = 1;
  coin.Init({100, 200}, {400, 20});
  // The second flight must match the first frame for frame, which it can only do if Move resets
  // the position and all timers.
  for (int flight = 0; flight < 2; ++flight) {
    coin.Move();
    RunFrames(32);
    EXPECT_LT(coin.position().x, 150);
    RunFrames(1);
    EXPECT_EQ(coin.position(), (Vec2{150, 200}));
    RunFrames(44);
    EXPECT_NEAR(coin.position().x, 150, 8);
    RunFrames(48);
    EXPECT_TRUE(coin.active());
    RunFrames(5);
    EXPECT_EQ(coin.position(), (Vec2{400, 20}));
    EXPECT_FALSE(coin.active());
  }
}

TEST_F(EffectsTest, ThrownCoinsLeaveNothingBehind) {
  auto& purse = scene.root().Create<PointToPointAniCtrl>("purse");
  purse.Move();
  scene.Tick(1);
  // The second throw starts while the first is under way, so the clean-up has to cope with
  // overlapping throws.
  purse.Move();
  EXPECT_EQ(purse.coins.size(), 10u);
  scene.Tick(4);
  EXPECT_TRUE(purse.coins.empty());
  // Looks at the child objects as well as the list, since a coin dropped from the list alone would
  // stay in the scene.
  EXPECT_TRUE(purse.coins.children().empty());
}

TEST_F(EffectsTest, ACountStepsEveryFrameAndAlwaysEndsOnItsTarget) {
  // Ten in 0.08 seconds makes steps of 2.5, and halves round to even: 2.5 shows as 2 and 7.5 as 8.
  // Counting down by 4, the value would pass 0 and is held there. At 100,000,000 a float only
  // moves in steps of 8, so small additions would be lost and the target is shown at once.
  const struct {
    float from;
    int to;
    float seconds;
    Lines shown;
  } cases[] = {
      {0, 10, 0.08f, {"+2", "+5", "+8", "+10", "+10"}},
      {10, 0, 0.05f, {"+6", "+2", "+0"}},
      {0, 10, 0, {"+10"}},
      {7, 7, 1, {"+7"}},
      {100'000'000.0f, 100'000'016, 2, {"+100000016"}},
  };
  auto& owner = scene.root().Create<Component>("owner");
  ui::Text label(&owner, "label");
  for (const auto& [from, to, seconds, expected] : cases) {
    const TaskId count = owner.StartTask(SetNumDynamically::SetNumByAdding(to, seconds, label, "+", from));
    // The first text is written when the task starts, before any tick.
    Lines shown{label.text()};
    while (owner.IsRunning(count) && shown.size() < 10) {
      scene.Tick(1);
      shown.push_back(label.text());
    }
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(EffectsTest, TheShineWaitsOnlyAfterAnActivation) {
  auto& shine = scene.root().Create<IconShine>("shine");
  shine.delay = 0.5f;
  shine.speed = 2;
  const auto nextPlace = [&] {
    scene.Tick(0.5);
    return shine.position().x;
  };
  for (int activation = 0; activation < 2; ++activation) {
    // The first half second is the delay, then speed 2 covers 1 in the next. The return to 0 and
    // the second pass follow without a wait, until hiding and showing bring the delay back.
    for (const float place : {0.0f, 1.0f, 0.0f, 1.0f}) EXPECT_EQ(nextPlace(), place);
    shine.Hide();
    shine.Show();
  }
}

TEST_F(EffectsTest, AMissingPictureIsTheDefaultOne) {
  IconGatherController icons(&scene.root());
  content.Replace("pictures.json", R"({"tea": {"emoji": "🍵"}})");
  icons.SetAllDicIcon();
  EXPECT_EQ(icons.dicIcon_Payment["tea"], "tea");
  // Here emoji is only a key inside tea, not a picture name of its own.
  EXPECT_EQ(icons.dicIcon_Payment["emoji"], "icon_default");
  EXPECT_EQ(icons.dicShare_Qualifying.at("qualifying_share_bojin"), "Share/qualifying_share_bojin");

  content.Replace("pictures.json", R"({"tea": {)");
  icons.SetAllDicIcon();
  // A broken file also clears what the earlier load had found, and is logged once.
  EXPECT_EQ(icons.dicIcon_Payment["tea"], "icon_default");
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace qianfan
