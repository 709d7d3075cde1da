#pragma once

#include "autoplay/policy.h"
#include "engine/scene/scene.h"

namespace qianfan {

struct CountDialog;

// Presses anything and types junk, with a liking for what it has seldom pressed. A count dialog must move money by
// the total that it showed.
class Monkey : public Policy {
 public:
  using Policy::Policy;
  void Step() override;

  // Now and then the game is minimised or restarted, perhaps in a new season, the calendar jumps, or the services go
  // down or come back.
  bool upsets = false;
  // Now and then it is handed cash, diamonds, points and love, so that it gets to what only the lucky see.
  bool windfalls = false;

 private:
  bool OneIn(int chances) { return session.dice.Int(0, chances) == 0; }
  ui::Control& Choose(const std::vector<ui::Control*>& controls);
  double WeightOf(const ui::Control& control, double others) const;
  void Work(ui::Button& button);
  void Work(ui::Slider& slider);
  void Work(ui::Input& input);
  // Types a count, often presses the dialog's button at once, and checks that the money moved by what was shown.
  void TypeCount(ui::Input& input, const CountDialog& dialog);
  void PressChecked(ui::Button& button, const CountDialog& dialog);
  void HitKeys();
  void HitEnter(bool repeat);
  ui::Button* EnterTarget() const;
  void WatchTop();
  void Upset();
  void Restart();
  void GrantWindfall();

  bool servicesDown_ = false;
  // What Enter was last seen to press on, and the times between which that began.
  int launch_ = 0;
  const Surface* top_ = nullptr;
  double topSeen_ = 0;
  double topNotBefore_ = 0;
  double topBy_ = 0;
  double lastKey_ = -Scene::kKeyCalmSeconds;
};

}  // namespace qianfan
