/*
 * Drives a Scene by hand and checks the order of hooks, the timing of tasks, the stacking of
 * surfaces and the rules for presses. The fixture hangs a shown screen with a probe on the scene
 * root, and the tests move time with Tick. Tasks started on the probe count through a pointer to
 * the fixture's counter, which must outlive them. Dialogs and rows are built inside the tests,
 * since their life and death are what is examined.
 */
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/surface.h"
#include "engine/scene/widgets.h"

namespace qianfan {
namespace {

class HookProbe : public Component {
 public:
  using Component::Component;
  // Leaves the log empty, so that an expectation sees just the hooks since the one before.
  std::string Take() { return std::exchange(hooks_, ""); }

 private:
  void OnCreate() override { hooks_ += "create "; }
  void OnActivate() override { hooks_ += "on "; }
  void OnDeactivate() override { hooks_ += "off "; }
  void OnFirstFrame() override { hooks_ += "first "; }
  void OnFrame(float) override { hooks_ += "frame "; }
  void OnFixedStep() override { hooks_ += "step "; }
  void OnQuit() override { hooks_ += "quit "; }

  std::string hooks_;
};

struct PressProbe : Dialog {
  using Dialog::Dialog;
  ui::Button button{this, "button"};
};

struct RowProbe : Component {
  RowProbe(Node* parent, std::function<void(RowProbe&)> remove)
      : Component(parent, "row"), button(this, "button", [this, remove] {
          // The row has been removed by the time label is touched, so its memory must last until
          // this handler returns.
          remove(*this);
          label.SetText("still here");
        }) {}
  ui::Text label{this, "label"};
  ui::Button button;
};

Task CountSteps(int* count, int steps, float seconds) {
  for (int i = 0; i < steps; ++i) {
    co_await Wait(seconds);
    ++*count;
  }
}

Task CountTwice(int* count) {
  co_await CountSteps(count, 1, 1);
  co_await CountSteps(count, 1, 1);
}

class SceneTest : public testing::Test {
 protected:
  void SetUp() override { scene.Start(); }

  Scene scene;
  Screen screen{&scene.root(), "screen", Layer::kGame, kShown};
  HookProbe probe{&screen, "probe"};
  int count = 0;
};

TEST_F(SceneTest, HooksFollowTheAncestors) {
  // 0.05 seconds hold two fixed steps, and both run before the frame hook.
  scene.Tick(0.05);
  EXPECT_EQ(probe.Take(), "create on first step step frame ");
  screen.Hide();
  scene.Tick(0.02);
  // A hidden probe gets no step, frame or quit hook, though the scene ticks and quits.
  scene.Quit();
  EXPECT_EQ(probe.Take(), "off ");
  screen.Show();
  scene.Tick(0.01);
  scene.Quit();
  EXPECT_EQ(probe.Take(), "on step frame quit ");
}

TEST_F(SceneTest, ADialogThatOpensItselfOnCreationWorks) {
  struct Eager : PressProbe {
    using PressProbe::PressProbe;
    void OnCreate() override { Show(); }
  };
  EXPECT_TRUE(scene.root().Create<Eager>("eager").button.Press());
}

TEST_F(SceneTest, WaitsDoNotDriftHoweverTheFramesFall) {
  for (const int frames : {1, 8, 125}) {
    count = 0;
    const TaskId task = probe.StartTask(CountSteps(&count, 10, 0.1f));
    // The waits fall due at 0.1, 0.2 and so on, hence nine in 0.999 seconds. A wait must start
    // from the due time of the one before, not from the end of the frame: with 8 frames the latter
    // would give 8 at most.
    for (int i = 0; i < frames; ++i) scene.Tick(0.999 / frames);
    EXPECT_EQ(count, 9);
    scene.Tick(0.001);
    EXPECT_EQ(count, 10);
    EXPECT_FALSE(probe.IsRunning(task));
  }
}

TEST_F(SceneTest, NextFrameWaitsForOneFrameOfAnyLength) {
  probe.StartTask(CountSteps(&count, 5, 0));
  // Ten seconds still end one zero wait and no more, and a frame of zero length ends the next.
  scene.Tick(10);
  scene.Tick(0);
  EXPECT_EQ(count, 2);
}

TEST_F(SceneTest, TasksEndWithTheirComponentEvenFromWithin) {
  probe.StartTask(CountTwice(&count));
  // Within the one long Tick, events run in order of their time: a count at 1, the hiding at 1.5,
  // and nothing at 2, since showing the screen again does not revive the task.
  probe.After(1.5f, [this] {
    screen.Hide();
    screen.Show();
  });
  scene.Tick(5);
  EXPECT_EQ(count, 1);
}

TEST_F(SceneTest, AFailingTaskIsLoggedAndOthersGoOn) {
  LogRecorder log;
  probe.After(0.5f, [] { throw std::runtime_error("no"); });
  probe.StartTask(CountTwice(&count));
  scene.Tick(2);
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  EXPECT_EQ(count, 2);
}

TEST_F(SceneTest, OnlyTheTopModalSurfaceTakesPresses) {
  auto& hint = scene.root().Create<PressProbe>("hint", Layer::kHint);
  auto& first = scene.root().Create<PressProbe>("first");
  auto& second = scene.root().Create<PressProbe>("second");
  auto& toast = scene.root().Create<Overlay>("toast", Layer::kSystem);
  toast.Show();
  second.Show();
  // Shown last, so it lies above second in the same layer. The toast lies higher still but, being
  // an Overlay, does not stop presses below it.
  first.Show();
  EXPECT_TRUE(first.button.Press());
  EXPECT_FALSE(second.button.Press());

  first.button.PointerDown();
  EXPECT_TRUE(first.button.held());
  hint.Show();
  EXPECT_FALSE(first.button.held());
  EXPECT_EQ(scene.VisibleSurfaces(), (std::vector<Surface*>{&screen, &second, &first, &hint, &toast}));

  // Shrunk to nothing, the hint neither takes presses nor blocks those of the dialog below.
  hint.SetScale({0, 0});
  EXPECT_FALSE(hint.button.Press());
  EXPECT_TRUE(first.button.Press());
  first.button.SetInteractable(false);
  EXPECT_FALSE(first.button.Press());

  // The list runs from bottom to top. A shown curtain drops what lies under it, while the toast's
  // layer is above.
  auto& curtain = scene.root().Create<Screen>("curtain", Layer::kCurtain, kShown);
  EXPECT_EQ(scene.VisibleSurfaces(), (std::vector<Surface*>{&curtain, &toast}));
}

TEST_F(SceneTest, ARowMayBeDestroyedByItsOwnButton) {
  auto& list = screen.Create<ui::List<RowProbe>>("list");
  const std::function<void(RowProbe&)> ways[] = {
      [&](RowProbe& row) { list.Remove(row); }, [&](RowProbe&) { list.Clear(); }, [](RowProbe& row) { row.Destroy(); }};
  for (const auto& remove : ways) {
    RowProbe& row = list.Add(remove);
    row.StartTask(CountTwice(&count));
    EXPECT_TRUE(row.button.Press());
    // The row must still be a valid object here, as it leaves the list's children by the next
    // Tick, but its button no longer answers.
    EXPECT_FALSE(row.button.Press());
    EXPECT_EQ(screen.Find("row/button"), nullptr);
    EXPECT_TRUE(list.empty());
    // Long enough for both counts, so a zero at the end shows that the task went with its row.
    scene.Tick(5);
    EXPECT_TRUE(list.children().empty());
  }
  EXPECT_EQ(count, 0);
}

TEST_F(SceneTest, ReplayingAClipDropsItsEarlierEnd) {
  auto& animator = screen.Create<ui::Animator>("animator");
  animator.Define("spin", 1, [this] { ++count; });
  animator.Play("spin");
  scene.Tick(0.5);
  animator.Play("spin");
  // Reaches 1.25, past the first play's end at 1 but short of the replay's at 1.5.
  scene.Tick(0.75);
  EXPECT_EQ(count, 0);
  scene.Tick(0.25);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(animator.clip(), "");
}

TEST_F(SceneTest, AKeyReachesAWeightyButtonOnlyWhenThePlayerMeansIt) {
  constexpr double kCalm = Scene::kKeyCalmSeconds;
  auto& weighty = screen.Create<ui::Button>("weighty", [this] { ++count; });
  weighty.SetWeighty();
  auto& dialog = scene.root().Create<PressProbe>("dialog");
  // The action closes the dialog from inside its own press, a change of surfaces that also starts
  // the calm time.
  dialog.button.SetAction([&dialog] { dialog.Hide(); });
  scene.Tick(kCalm);

  EXPECT_FALSE(scene.PressByKey(weighty, true)) << "a repeat";
  scene.Tick(kCalm);
  EXPECT_TRUE(scene.PressByKey(weighty, false));
  EXPECT_FALSE(scene.PressByKey(weighty, false)) << "a second key at once";
  scene.Tick(kCalm / 2);
  EXPECT_FALSE(scene.PressByKey(weighty, false)) << "a third key soon after the second, which did nothing";
  scene.Tick(kCalm);
  EXPECT_TRUE(scene.PressByKey(weighty, false));
  EXPECT_EQ(count, 2);

  dialog.Show();
  scene.Tick(kCalm);
  EXPECT_TRUE(scene.PressByKey(dialog.button, false)) << "a key that closes a dialog";
  scene.Tick(kCalm);
  dialog.Show();
  scene.Tick(kCalm);
  EXPECT_TRUE(dialog.button.Press()) << "a click that closes it, with no frame before the key";
  EXPECT_FALSE(scene.PressByKey(weighty, false));
  dialog.Show();
  scene.Tick(kCalm);
  dialog.Hide();
  scene.Tick(kCalm / 2);
  EXPECT_FALSE(scene.PressByKey(weighty, false)) << "soon after it went by itself";
  dialog.Show();
  scene.Tick(kCalm);
  dialog.Hide();
  scene.Tick(kCalm);
  EXPECT_TRUE(scene.PressByKey(weighty, false)) << "long after";
  EXPECT_EQ(count, 3);

  auto& plain = screen.Create<ui::Button>("plain", [this] { ++count; });
  EXPECT_TRUE(scene.PressByKey(plain, false)) << "keys reach other buttons at once";
  EXPECT_TRUE(scene.PressByKey(plain, false));
  EXPECT_FALSE(scene.PressByKey(plain, true)) << "but a held key presses only once";
  scene.Tick(kCalm);
  EXPECT_FALSE(scene.PressByKey(plain, true)) << "however long it is held";
  EXPECT_EQ(count, 5);
}

}  // namespace
}  // namespace qianfan
