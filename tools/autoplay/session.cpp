/*
 * Drives the game in rounds: wait until a control is usable, look for a settlement, and otherwise
 * let the policy take one step and run the game briefly. The tally's count of settled lives ends
 * the loop, as do ten dead ends, each of which relaunches the game. Presses are counted on the
 * side under surface and button name.
 */
#include "autoplay/session.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "autoplay/policy.h"
#include "core/registry/game_data_controller.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace qianfan {
namespace {

constexpr double kSecondsPerStep = 0.2;
constexpr double kLongestWait = 600;
constexpr int kMostStepsInALife = 100'000;
constexpr int kMostDeadEnds = 10;

std::string KeyOf(const Node& button) {
  const Surface* const surface = button.surface();
  return (surface ? surface->name() : "") + "/" + button.name();
}

}  // namespace

// A minus anywhere negates, and whatever is not a digit is dropped: "-1,200" gives -1200. It is
// meant for whole amounts without a unit.
std::int64_t ReadAmount(std::string_view text) {
  std::string digits;
  std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
  return text.find('-') == std::string_view::npos ? ParseCount(digits) : -ParseCount(digits);
}

// The complement gives the dice another seed than the one that Driver gets.
Session::Session(std::uint64_t seed) : Driver(seed), dice(~seed) {}

void Session::Play(Policy& policy, int lives, LogRecorder& log) {
  Launch();
  PassFirstScene();
  int steps = 0;
  while (tally.lives() < lives && deadEnds < kMostDeadEnds) {
    if (desktop.askedToQuit) Launch();
    // Waiting comes first because a policy may only be asked while some control can be used.
    if (!RunUntil([this] { return !UsableControls().empty(); }, kLongestWait)) {
      GiveUpAndRestart("nothing can be pressed");
    } else if (NoteSettlement()) {
      steps = 0;
    } else if (++steps > kMostStepsInALife) {
      steps = 0;
      GiveUpAndRestart("the life does not end");
    } else {
      policy.Step();
      Run(kSecondsPerStep, kSecondsPerStep);
      // What is only noted must not count as the game's memory. The errors stay.
      audio.played.clear();
      log.TakeLines();
    }
  }
}

// True once for each settlement. The flag is cleared only while a life is running, so the later
// rounds on the same screen return false and the policy can press its way out.
bool Session::NoteSettlement() {
  if (GameDataController::_instance && Registry().isGameStart) {
    tally.NoteLife();
    return atSettlement_ = false;
  }
  const bool ranked = Shows("RankedSettlement");
  const bool atSettlement = ranked || Shows("SettlementScreen");
  // Away from a settlement the flag is left as it was, so a screen shown in between does not make
  // the same settlement count twice.
  if (!atSettlement || std::exchange(atSettlement_, true)) return false;
  tally.NoteSettlement(ReadAmount(TextOf("txTotal")), ranked);
  return true;
}

void Session::GiveUpAndRestart(std::string_view why) {
  // The tally holds settled lives only, so the one under way is the next number.
  std::cerr << "dead end in life " << tally.lives() + 1 << " at " << Top().Path() << ": " << why << '\n';
  ++deadEnds;
  Launch();
}

std::vector<ui::Control*> Session::UsableControls() const {
  std::vector<ui::Control*> controls;
  for (const Surface* surface : game().scene().VisibleSurfaces()) {
    if (surface->covered()) continue;
    for (Node* node : ShownBelow(*surface)) {
      auto* control = dynamic_cast<ui::Control*>(node);
      if (control && control->interactable()) controls.push_back(control);
    }
  }
  return controls;
}

void Session::Pressed(const ui::Button& button) {
  ++presses;
  // Rows come and go, so a surface is searched for buttons whenever one of its own is pressed for the first time.
  if (timesPressed_[KeyOf(button)]++ == 0) NoteButtonsBelow(*button.surface());
}

int Session::TimesPressed(const ui::Button& button) const {
  const auto found = timesPressed_.find(KeyOf(button));
  return found == timesPressed_.end() ? 0 : found->second;
}

void Session::NoteButtonsBelow(const Node& node) {
  // An existing count is kept; a new button enters with 0, which is what ButtonsNeverPressed looks
  // for.
  if (dynamic_cast<const ui::Button*>(&node)) timesPressed_.try_emplace(KeyOf(node));
  for (const Node* child : node.children()) NoteButtonsBelow(*child);
}

// Knows the buttons noted at first presses and those in the scene now, so a game must be running.
std::vector<std::string> Session::ButtonsNeverPressed() {
  NoteButtonsBelow(game().scene().root());
  std::vector<std::string> names;
  for (const auto& [name, times] : timesPressed_) {
    if (times == 0) names.push_back(name);
  }
  return names;
}

}  // namespace qianfan
