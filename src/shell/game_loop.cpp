#include "shell/game_loop.h"

#include <chrono>

namespace qianfan {
namespace {

constexpr int kFrameMs = 16;
constexpr int kStillFrameMs = 100;
constexpr int kStillAfterMs = 400;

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
  const std::chrono::nanoseconds elapsed(sinceTick_.nsecsElapsed());
  sinceTick_.start();
  game_.Tick(std::chrono::duration<double>(elapsed).count());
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
  sinceTick_.start();
  sinceChange_.start();
  timer_.start(0);
}

}  // namespace qianfan
