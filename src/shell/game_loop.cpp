#include "shell/game_loop.h"

#include <ctime>
#include <utility>

namespace qianfan {
namespace {

constexpr int kFrameMs = 16;
constexpr int kStillFrameMs = 100;
constexpr int kStillAfterMs = 400;
// A longer gap between two ticks is no frame: the machine slept, or the process was stopped.
constexpr double kLongestFrameSeconds = 5;

// Unlike the monotonic clock, this one runs on while the machine sleeps. Unlike the calendar, nobody can set it.
double SecondsSinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

GameLoop::GameLoop(Game& game, GameWindow& window) : game_(game), window_(window) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &GameLoop::Tick);
  connect(&window.bridge(), &Bridge::worked, this, &GameLoop::Hurry);
  connect(&window.window(), &QWindow::windowStateChanged, this,
          [this](Qt::WindowState state) { SetMinimised(state == Qt::WindowMinimized); });
  window.bridge().SetScene(&game.scene());
  SetMinimised(false);
}

GameLoop::~GameLoop() { window_.bridge().SetScene(nullptr); }

void GameLoop::Tick() {
  const double now = SecondsSinceBoot();
  const double elapsed = now - std::exchange(lastTick_, now);
  if (elapsed > kLongestFrameSeconds) {
    game_.Pause(true);
    game_.Pause(false);
  } else {
    game_.Tick(elapsed);
  }
  if (window_.bridge().Publish()) sinceChange_.start();
  const int interval = sinceChange_.hasExpired(kStillAfterMs) ? kStillFrameMs : kFrameMs;
  if (timer_.interval() != interval) timer_.setInterval(interval);
}

void GameLoop::Hurry() {
  sinceChange_.start();
  if (timer_.isActive()) timer_.start(0);
}

void GameLoop::SetMinimised(bool minimised) {
  game_.Pause(minimised);
  if (minimised) return timer_.stop();
  if (timer_.isActive()) return;
  lastTick_ = SecondsSinceBoot();
  sinceChange_.start();
  timer_.start(0);
}

}  // namespace qianfan
