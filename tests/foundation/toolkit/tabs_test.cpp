/*
 * Checks how three kinds of tab bar change pages when a tab may refuse to open or to close.
 * Pressing is done through Invoke, and the result is read from which page nodes are active. Bars
 * with guards ask both tabs before changing anything, while the plain bar closes the old page
 * first. Tabs take their bar in the constructor, so a bar without tabs can be tried before they
 * are made.
 */
#include "core/sound/game_sound_controller.h"
#include "foundation/toolkit/outline_tabs.h"
#include "foundation/toolkit/plain_tabs.h"
#include "foundation/toolkit/science_tree_tabs.h"
#include "support/bare_host.h"

namespace qianfan {
namespace {

// Adds switchable consent to either guarded tab class. Both flags start as true, so a tab agrees
// until a test says otherwise.
template <class Base>
struct GuardedTab : Base {
  using Base::Base;
  bool ShowCondition(Base& /*targetTab*/) override { return mayShow; }
  bool HideCondition(Base& /*targetTab*/) override { return mayHide; }

  bool mayShow = true;
  bool mayHide = true;
};

class TabsTest : public BareHostTest {
 protected:
  TabsTest() { scene.Start(); }

  std::string OpenPages() const { return std::string(pageA.active() ? "A" : "") + (pageB.active() ? "B" : ""); }

  // Both kinds of bar with guards behave alike under a player's presses.
  template <class Tab>
  void ExpectBothTabsMustAgree(Tab& a, Tab& b) {
    EXPECT_EQ(OpenPages(), "A");
    // First the open tab refuses to close, then the other refuses to open; either refusal has to
    // leave page and highlight alone.
    for (bool* consent : {&a.mayHide, &b.mayShow}) {
      *consent = false;
      b.Invoke();
      EXPECT_EQ(OpenPages(), "A");
      EXPECT_TRUE(a.selected() && !b.selected());
      *consent = true;
    }
    b.Invoke();
    // Pressing the tab that is already open must not close its page.
    b.Invoke();
    EXPECT_EQ(OpenPages(), "B");
    EXPECT_TRUE(!a.selected() && b.selected());
    // Refused and repeated presses sound too: two in the loop and two after it.
    EXPECT_EQ(audio.played, Lines(4, "click_Sound"));
  }

  GameSoundController sound{&scene.root()};
  Node pageA{&scene.root(), "pageA"};
  Node pageB{&scene.root(), "pageB"};
};

TEST_F(TabsTest, GuardedTabsChangeOnlyWhenBothAgree) {
  auto& tabs = scene.root().Create<ScienceTreeTabBtnController>("tabs");
  // A bar without tabs must bear this call.
  tabs.ShowFirstBtn();
  GuardedTab<ScienceTreeTabButtonBase> a{&tabs, "a", pageA}, b{&tabs, "b", pageB};
  tabs.ShowFirstBtn();
  ExpectBothTabsMustAgree(a, b);

  RunFrames(1);
  EXPECT_EQ(tabs.curTab, &b);
  b.mayHide = false;
  // Called by code rather than by a press, this goes to the first tab although b refuses to hide.
  tabs.ShowFirstBtn();
  EXPECT_EQ(OpenPages(), "A");
}

TEST_F(TabsTest, OutlineTabsChangeOnlyWhenBothAgree) {
  TabCtrl_OutLine tabs{&scene.root(), "tabs"};
  // Without tabs this bar logs an error, which is taken here so that later checks start with an
  // empty log.
  tabs.ShowFirstTab();
  EXPECT_EQ(log.TakeErrors().size(), 1u);

  GuardedTab<TabBase_OutLine> a{&tabs, "a", pageA, TabType_OutLine::Diamond};
  GuardedTab<TabBase_OutLine> b{&tabs, "b", pageB, TabType_OutLine::Talent};
  tabs.ShowFirstTab();
  // No tab has this type, so the first page must stay open.
  tabs.ShowTargetTab(TabType_OutLine::CareRoll);
  ExpectBothTabsMustAgree(a, b);
}

TEST_F(TabsTest, ATabWithItsOwnPicturesShowsThoseInsteadOfTheHighlight) {
  TabCtrl_OutLine tabs{&scene.root(), "tabs"};
  TabBase_OutLine a{&tabs, "a", pageA, TabType_OutLine::Diamond}, b{&tabs, "b", pageB, TabType_OutLine::Talent};
  a.tag_useSelfSprite = true;
  // Only one of the two pictures is set at first, which logs an error and hides the image until
  // the other is given.
  a.highSprite = "lit";
  tabs.ShowFirstTab();
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  EXPECT_FALSE(a.img.active());

  a.normalSprite = "dim";
  a.Invoke();
  EXPECT_EQ(a.img.sprite(), "lit");
  EXPECT_TRUE(a.img.active() && !a.selected());
  b.Invoke();
  EXPECT_EQ(a.img.sprite(), "dim");
}

TEST_F(TabsTest, APlainTabThatRefusesLeavesNoPageOpen) {
  struct ShyTab : TabButtonBase {
    using TabButtonBase::TabButtonBase;
    bool ShowCondition() override { return mayShow; }
    bool mayShow = false;
  };
  TabBtnAndContentController tabs{&scene.root(), "tabs"};
  TabButtonBase a{&tabs, "a", pageA};
  ShyTab b{&tabs, "b", pageB};
  tabs.ShowFirstBtn();
  b.Invoke();
  // The page of a is closed before b is asked, so a refusal leaves none open while curTab still
  // names a.
  EXPECT_EQ(OpenPages(), "");
  EXPECT_EQ(tabs.curTab, &a);

  b.mayShow = true;
  b.Invoke();
  EXPECT_EQ(OpenPages(), "B");
  // Plain tabs are silent, even with the sound controller in the scene.
  EXPECT_EQ(audio.played, Lines{});
}

}  // namespace
}  // namespace qianfan
