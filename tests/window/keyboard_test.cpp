/*
 * Tests which Enter presses count, and how the game is left. An Enter acts on a weighty button
 * only after the screen and the keyboard have been still for a while, and the repeats of a held
 * key do not act, so the tests place fresh presses, repeats and pauses against each other. The
 * last two tests leave in mid-life, through the close button and through process signals.
 */
#include <QCoreApplication>
#include <QTimer>
#include <csignal>

#include "core/registry/game_data_controller.h"
#include "shell/quit_signals.h"
#include "window_test.h"

namespace qianfan {
namespace {

TEST_F(WindowTest, EnterPassesAYearOnlyOnAScreenThatHasBeenStill) {
  StartInLife();
  Click("btnAheadRetired");
  Hit(Key::kEscape);
  Hit(Key::kEnter);
  EXPECT_EQ(Registry().year, kStartingAge) << "at once after a dialog closed";
  Driver::Run(1);
  // The second argument marks a repeat. The screen has rested for a second here, so the repeat
  // alone is the ground for refusing the key.
  Hit(Key::kEnter, true);
  EXPECT_EQ(Registry().year, kStartingAge) << "the repeat of a held key";
  Driver::Run(1);
  Hit(Key::kEnter);
  EXPECT_EQ(Registry().year, kStartingAge + 1);
}

TEST_F(WindowTest, AHeldEnterPassesOneYearAndLeavesItsMessagesForAFreshPress) {
  StartInLife();
  Driver::Run(1);
  Hit(Key::kEnter);
  ASSERT_EQ(Registry().year, kStartingAge + 1);
  const std::string message = Top().name();
  // The year must have opened something over the game screen, or the repeats below would have no
  // message to dismiss.
  ASSERT_NE(message, "GameScreen");
  for (int i = 0; i < 20; ++i) {
    Hit(Key::kEnter, true);
    Driver::Run(0.03, 0.03);
  }
  EXPECT_EQ(Top().name(), message) << "the repeats of the key that passed the year";
  Hit(Key::kEnter);
  EXPECT_NE(Top().name(), message);
  EXPECT_EQ(Registry().year, kStartingAge + 1);
}

TEST_F(WindowTest, ARunOfEntersNeitherLeavesTheSettlementNorStartsALife) {
  StartInLife();
  Click("btnAheadRetired");
  Click("btnYes");
  // The keys come 0.3 seconds apart, so there is never a full second of rest between them, and the
  // settlement must still be standing after all 40.
  for (int i = 0; i < 40; ++i) {
    Hit(Key::kEnter);
    Driver::Run(0.3);
  }
  ASSERT_TRUE(CanPress("Ok_Button"));
  Driver::Run(1);
  Hit(Key::kEnter);
  ASSERT_TRUE(Shows("TitleMenu"));
  // Neither the repeats nor the fresh press that follows at once may start a life on the title
  // that has just appeared; the same key does so after a second's rest.
  for (int i = 0; i < 10; ++i) Hit(Key::kEnter, true);
  Hit(Key::kEnter);
  EXPECT_FALSE(Registry().isGameStart);
  Driver::Run(1);
  Hit(Key::kEnter);
  EXPECT_TRUE(RunUntil([] { return Registry().isGameStart; }));
}

TEST_F(WindowTest, TheCloseButtonAsksMidLifeAndEscKeepsTheGame) {
  StartInLife();
  // False means that the window stays open and the question is put instead.
  EXPECT_FALSE(CloseWindow());
  ASSERT_TRUE(Shows("askToClose"));
  Hit(Key::kEscape);
  EXPECT_FALSE(Shows("askToClose"));
  EXPECT_TRUE(Registry().isGameStart);

  EXPECT_FALSE(CloseWindow());
  Driver::Run(1);
  Hit(Key::kEnter);
  EXPECT_TRUE(desktop.askedToQuit);
}

// A logout or a shutdown waits for nobody to answer.
TEST_F(WindowTest, AQuitSignalEndsTheGameMidLifeWithoutAsking) {
  StartInLife();
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    QuitSignals quitSignals;
    // Watched before it is raised, since the default action of these signals would end the test
    // process itself.
    quitSignals.Watch();
    // Raised before the event loop runs, so the signal has to be kept until exec() can act on it.
    std::raise(signal);
    QTimer stalled;
    QObject::connect(&stalled, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    // A signal that gets lost then ends the loop with 1 after five seconds instead of hanging the
    // test.
    stalled.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0) << signal;
    EXPECT_FALSE(Shows("askToClose")) << signal;
  }
}

}  // namespace
}  // namespace qianfan
