#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "autoplay/tally.h"
#include "driver/driver.h"

namespace qianfan {

class LogRecorder;
class Policy;

// One run of `autoplay`: the game, and what happened in it.
class Session : public Driver {
 public:
  explicit Session(std::uint64_t seed);

  // Lets the policy play until that many lives have been settled.
  void Play(Policy& policy, int lives, LogRecorder& log);

  // What a player could work now.
  std::vector<ui::Control*> UsableControls() const;
  // How often a button has been pressed. The rows of a list count as one.
  int TimesPressed(const ui::Button& button) const;
  std::vector<std::string> ButtonsNeverPressed();

  // For the policy's own choices, apart from the game's draws.
  SeededRandom dice;

  long presses = 0;
  int deadEnds = 0;
  // How often the game has been started, each time on a clock of its own.
  int launches = 0;
  // Enter, and what came of it on a weighty button.
  struct {
    long hits = 0;
    long meantForWeighty = 0;
    long reachedWeighty = 0;
    long unmeantForWeighty = 0;
  } keys;
  Tally tally;

 private:
  void Pressed(const ui::Button& button) override;
  void GameChanged(Game* game) override { launches += game ? 1 : 0; }
  void NoteButtonsBelow(const Node& node);
  bool NoteSettlement();
  void GiveUpAndRestart(std::string_view why);

  std::map<std::string, int> timesPressed_;
  bool atSettlement_ = false;
};

// The digits of a shown amount, with its sign.
std::int64_t ReadAmount(std::string_view text);

}  // namespace qianfan
