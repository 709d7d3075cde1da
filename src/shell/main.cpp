/*
 * Turns the command line into a printed answer, a running game or a refusal. Play loads the
 * content, the settings and the save first, then builds the Qt application, the game, its window
 * and the loop that ticks it. An exception on the way unwinds all of these, so that main can
 * report it with a fresh application of its own.
 */
#include <QGuiApplication>
#include <exception>
#include <iostream>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/refusal.h"
#include "engine/host/sqlite_store.h"
#include "game/game.h"
#include "shell/game_loop.h"
#include "shell/game_window.h"
#include "shell/options.h"
#include "shell/qt_audio.h"
#include "shell/qt_desktop.h"
#include "shell/quit_signals.h"
#include "shell/refusal_window.h"

namespace qianfan {
namespace {

int Play(const Options& options, int argc, char** argv) {
  ContentFiles content(ShareFolder() / "content");
  // Comes before the settings, which lie in this folder, so that a missing folder is reported as
  // that and not as an unreadable file.
  if (!std::filesystem::is_directory(content.folder())) {
    throw Refusal(Refusal::Reason::kNoContent, {content.folder().string()},
                  "the content folder is missing: " + content.folder().string());
  }
  Settings settings = Settings::Load(content.folder() / "settings.json");
  if (options.settingsFile) settings.Override(*options.settingsFile);
  const auto store = OpenDataFolder(options.dataFolder);

  // Made before the application, since threads started by Qt inherit the signal mask. Watching has
  // to wait until the application exists.
  QuitSignals quitSignals;
  const QGuiApplication app(argc, argv);
  QGuiApplication::setDesktopFileName("qianfan");
  quitSignals.Watch();

  SystemClock clock;
  SeededRandom random(options.seed);
  QtAudio audio(content.folder() / "sounds");
  QtDesktop desktop;
  Game game({settings, content, *store, clock, random, audio, desktop, options.dataFolder}, options.language);
  GameWindow window(options.language);
  // The game needs the desktop before there is a window, so the pointer is filled in late. Locals
  // die in reverse order: the loop takes its scene off the bridge while the window and the game
  // still live.
  desktop.window = &window;
  const GameLoop loop(game, window);
  window.window().show();
  return QGuiApplication::exec();
}

}  // namespace
}  // namespace qianfan

int main(int argc, char** argv) {
  // Stays empty until the options have parsed, which is how the handler tells a bad option from a
  // later failure.
  std::optional<qianfan::LanguageType> language;
  try {
    const auto options = qianfan::Options::Parse(QStringList(argv, argv + argc));
    language = options.language;
    if (!options.answer) return qianfan::Play(options, argc, argv);
    std::cout << *options.answer << '\n';
    return 0;
  } catch (const std::exception& error) {
    const std::string line = std::string("qianfan: ") + error.what();
    std::cerr << line << '\n';
    qianfan::LogWarning(line);
    // A wrong option comes from a terminal. The rest may come from the desktop, where nobody reads standard error.
    if (language) qianfan::ShowRefusal(qianfan::PlayerLine(error, *language), *language, argc, argv);
    return 1;
  }
}
