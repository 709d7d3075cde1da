/*
 * Tries small interface helpers on a bare scene: button locks, highlights, red dots, a hiding
 * timer and the fit to tall screens. The fixture supplies two buttons and a plain node, and the
 * tests move time on by frames or ticks where a helper works per frame.
 */
#include "foundation/toolkit/button_controller.h"
#include "foundation/toolkit/button_looks.h"
#include "foundation/toolkit/check_detail_red_point_show.h"
#include "foundation/toolkit/placement.h"
#include "foundation/toolkit/visibility.h"
#include "support/bare_host.h"

namespace qianfan {
namespace {

class ToolkitTest : public BareHostTest {
 protected:
  Node& root = scene.root();
  ui::Button a{&root, "a"};
  ui::Button b{&root, "b"};
  Node other{&root, "other"};
};

TEST_F(ToolkitTest, TheButtonsOfALifeBeginClosed) {
  ButtonController buttons(&root);
  buttons.Add(a);
  scene.Start();
  RunFrames(1);
  // Only a was added to the controller, so b keeps its normal state.
  EXPECT_TRUE(!a.interactable() && b.interactable());
  ButtonController::_instance->OpenAllButton();
  RunFrames(1);
  EXPECT_TRUE(a.interactable());
}

TEST_F(ToolkitTest, AHighlightMayGoToANodeOutsideTheList) {
  ButtonListSetUIController list;
  list.Add(a);
  list.Add(b);
  list.SetHighLightExceptMe(b);
  // Moves the highlight back to the first button of the list, here a.
  list.LeaveTheFirst();
  EXPECT_TRUE(a.selected() && !b.selected());
  list.SetHighLightExceptMe(other);
  EXPECT_TRUE(!a.selected() && other.selected());
}

TEST_F(ToolkitTest, AParentDotGoesOutWithItsLastChildAndIsNeverLit) {
  CheckDetailRedPointShow dots(other);
  dots.Add(a);
  dots.Add(b);
  // Puts out the dot of a, so b alone keeps the parent lit.
  dots.FirstRedPointSetFalse();
  dots.CheckRedPointActive();
  EXPECT_TRUE(other.active());
  b.Hide();
  dots.CheckRedPointActive();
  EXPECT_FALSE(other.active());
  b.Show();
  dots.CheckRedPointActive();
  // The check can only switch the parent off; a child that comes back does not light it again.
  EXPECT_FALSE(other.active());
}

TEST_F(ToolkitTest, AutoDisappearCountsAfreshAtEachActivation) {
  AutoDisappear timer(&root, "timer", other, 1);
  scene.Start();
  scene.Tick(0.8);
  timer.Hide();
  timer.Show();
  // The two stretches add up to 1.6 seconds, beyond the limit of 1, yet showing the timer again
  // restarted its count at 0.
  scene.Tick(0.8);
  EXPECT_TRUE(other.active());
  scene.Tick(0.3);
  EXPECT_FALSE(other.active());
}

TEST_F(ToolkitTest, OnlyAScreenTallerThanTwoToOneIsAdaptedTo) {
  scene.Start();
  // 2160 to 1080 is exactly two to one and changes nothing. At 2340 the offset of 40 applies: the
  // height falls from 300 to 260 and the panel moves by half the cut, 20.
  for (const auto& [height, cut] : {std::pair{2160.0f, 0.0f}, {2340.0f, 40.0f}}) {
    root.SetSize({1080, height});
    auto& panel = root.Create<AdaptDevice>("panel");
    panel.SetSize({100, 300});
    panel.sizeModel = true;
    panel.offset = {0, 40};
    RunFrames(2);
    EXPECT_EQ(panel.size(), (Vec2{100, 300 - cut}));
    EXPECT_EQ(panel.position(), (Vec2{0, cut / 2}));
  }
}

}  // namespace
}  // namespace qianfan
