/*
 * Drives sharing from button press to outcome, with replaceable hooks for what lies around it.
 * Where a test cares about files, the desktop's camera and its list of pictured things show what
 * was captured and where it went. Where it cares about order, NoteSteps swaps the targets of the
 * share controller for recorders that append to one list. Time moves by Run, so a step that waits
 * on a delay appears in the list after enough of it has been run.
 */
#include <algorithm>

#include "core/hints/game_hint_controller.h"
#include "platform/platform_test.h"
#include "platform/share/share_controller.h"

namespace qianfan {
namespace {

class ShareTest : public PlatformTest {
 protected:
  // In place of the screens, which have tests of their own.
  void NoteSteps() {
    // The step is copied into the returned callable, but the fixture is held by pointer, so the
    // targets must not be called after the test ends.
    const auto note = [this](std::string step) { return [this, step] { steps.push_back(step); }; };
    const auto noting = [&](const std::string& screen) {
      return ShareTarget{note(screen), note("back"), note("doubled"), note("plain")};
    };
    Sharing().targets = {noting("life"), noting("ranked"), note("hide")};
  }

  Lines steps;
};

TEST_F(ShareTest, TheSettlementIsPicturedWithoutItsButtonsAndEarnsNothing) {
  StartInLife();
  Retire();
  const int points = Profile().sciencePoint;
  std::filesystem::path written;
  // The checks sit inside the camera because the buttons have to be gone at the very moment of the
  // picture; looking after the press would be too late.
  desktop.camera = [&](const std::string&, const std::filesystem::path& file) {
    EXPECT_EQ(Top().name(), "SettlementScreen");
    EXPECT_FALSE(Shows("Ok_Button") || Shows("Share_Button"));
    written = file;
    return true;
  };
  Press("Share_Button");
  Run(1);
  EXPECT_EQ(written, dataFolder / "cache" / "shared img.png");
  EXPECT_EQ(TextOf("txFile"), written);
  Press("btnOk");
  EXPECT_EQ(Profile().sciencePoint, points);

  desktop.camera = [](const auto&...) { return false; };
  Press("Share_Button");
  Run(1);
  EXPECT_TRUE(Mentions(DismissAll(), Tr("tx_ui_shareFailed")));
  LeaveSettlement();
}

TEST_F(ShareTest, OnAndroidAShareCountsAfterNineTenthsOfASecondWhateverThePlayerDoes) {
  StartAtTitle();
  NoteSteps();
  Sharing().Share_Start();
  const std::vector<std::pair<void (ShareController::*)(), Lines>> cases{
      {&ShareController::Share_DoubleReward, {"hide", "life", "back", "doubled"}},
      {&ShareController::Share_Over, {"life", "back"}},
      {&ShareController::Share_DoubleReward_Qualifying, {"ranked", "back", "doubled"}},
      {&ShareController::Share_WithoutDoubleReward, {"hide", "life", "back", "plain"}},
      {&ShareController::Share_WithoutDoubleReward_Qualifying, {"ranked", "back", "plain"}}};
  for (const auto& [share, expected] : cases) {
    (Sharing().*share)();
    // Stops at 0.85 s, just short of 0.9, and closes the sheet there. The further 0.1 s reaches
    // 0.95, so the steps arrive although the sheet was closed early.
    Run(0.85, 0.05);
    Press("ShareSheet/close_Btn");
    EXPECT_EQ(std::ranges::count(steps, "back"), 0);
    Run(0.1);
    // Exchanging empties the list as it is read, so the next case starts without the steps of this
    // one.
    EXPECT_EQ(std::exchange(steps, {}), expected);
  }
}

TEST_F(ShareTest, ThePosterAndTheRankedTierGoIntoFilesOfTheirOwn) {
  language = LanguageType::ChineseTraditional;  // whose title menu has the button
  StartAtTitle();
  Press("btnShare");
  Run(0.1);
  EXPECT_EQ(TextOf("txFile"), dataFolder / "cache" / "shared img.png");
  Press("btnOk");

  Sharing().targets.tierPicture = [] { return "qualifying_share_bojin"; };
  Sharing().Share_UpGrade();
  Run(0.1);
  EXPECT_EQ(TextOf("txFile"), dataFolder / "cache" / "duanwei.png");
  EXPECT_EQ(desktop.pictured, (Lines{"share_poster_traditional", "Share/qualifying_share_bojin"}));
}

TEST_F(ShareTest, OnIosOnlyAShareThatIsNotCancelledDoubles) {
  StartAtTitle();
  NoteSteps();
  // Closing comes first and gives "plain"; confirming comes second and gives "doubled". Both leave
  // their steps in one list.
  for (const char* answer : {"close_Btn", "btnOk"}) {
    Sharing().m_IOSShare.Share_Reward();
    Run(2);
    Press(answer);
  }
  EXPECT_EQ(steps, (Lines{"life", "back", "plain", "life", "back", "doubled"}));
}

TEST_F(ShareTest, TheReviewDialogOpensTheStoreAndRemembersItsAnswer) {
  StartInLife();
  Hints().ShowGameComment();
  Hints().ShowHintText();
  DismissUntil("ReviewDialog");
  Press("btnReview");
  // Using at(0) makes the test fail with an exception if nothing was opened, instead of reading
  // past the end.
  EXPECT_TRUE(desktop.opened.at(0).starts_with("itms-apps://" + settings.Text("reviewHost") + "/"));
  ReachTitle();
  EXPECT_TRUE(Profile().tag_comment);
}

}  // namespace
}  // namespace qianfan
