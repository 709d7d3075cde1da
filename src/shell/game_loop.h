#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "game/game.h"
#include "shell/game_window.h"

namespace qianfan {

// Ticks the game in real time: every frame while something moves, seldom while the screen is still, and not at all
// while the window is minimised. A sleep of the machine reaches the game as a pause.
class GameLoop : public QObject {
 public:
  GameLoop(Game& game, GameWindow& window);
  ~GameLoop() override;

 private:
  void Tick();
  void Hurry();
  void SetMinimised(bool minimised);

  Game& game_;
  GameWindow& window_;
  QTimer timer_;
  double lastTick_ = 0;  // in seconds since the machine started
  QElapsedTimer sinceChange_;
};

}  // namespace qianfan
