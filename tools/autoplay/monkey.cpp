/*
 * Plays by random acts and checks the game as it goes. Step takes one act: an upset, an
 * advertisement, a run of keys, or work on a control drawn by weight. Two things are verified on
 * the way: that money moves by the amount a count dialog showed, and that an Enter the player
 * could not have meant changes nothing of weight. What is found goes to LogError and play goes on.
 * The key check rests on WatchTop, which notes when the top surface changed and must therefore run
 * before and after each Enter.
 */
#include "autoplay/monkey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>
#include <utility>

#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "family/partners/appointment_person.h"
#include "family/partners/knapsack_show_fere.h"
#include "idle/on_hook_controller.h"
#include "services/services_host.h"

namespace qianfan {
namespace {

constexpr std::array kJunk{"",
                           " ",
                           "0",
                           "1",
                           "7",
                           "100",
                           "-5",
                           "1e9",
                           "3.5",
                           "1,000",
                           "99999999999999999999999",
                           "阿帆",
                           "　",
                           "{0}",
                           "%s%n",
                           "<b>",
                           "</color>",
                           "\"'\\",
                           "😀😀😀",
                           "一二三四五六七八九十"};

}  // namespace

// A dialog with a count field, the button that acts on it, and the line that says what that moves: `sign` is the
// direction of the money and `unit` the unit of the line.
struct CountDialog {
  // The surface's name also begins the paths of its controls, as in "BuyGoodsDialog/btnBuy".
  const char* surface;
  const char* confirm;
  const char* total;
  int sign;
  Money unit;
};

namespace {

constexpr std::array kCountDialogs{CountDialog{"BuyGoodsDialog", "btnBuy", "hintTotal_UI", -1, 1},
                                   CountDialog{"SellGoodsDialog", "btnSell", "hintTotal_UI", 1, 1},
                                   CountDialog{"BuyIndustryDialog", "btnBuy", "hintTime_UI", -1, 1},
                                   CountDialog{"SellIndustryDialog", "btnSell", "hintTotal_UI", 1, 1},
                                   CountDialog{"BuyRoomDialog", "btnBuy", "m_Hint_UI", -1, 10'000},
                                   CountDialog{"ChildInvestDialog", "btnInvest", "slider_UI", -1, 1}};

// Typed into count fields: empty, zero and ordinary counts, leading zeros and blanks, signs,
// letters, and a number too large for 64 bits.
constexpr std::array kCounts{"",  "0",  "1", "3",  "10", "92", "007",
                             "-", "-3", "x", "3a", "十", " 5", "9999999999999999999999999"};

// Null for a control without a surface and for one outside the dialogs listed above.
const CountDialog* CountDialogOf(const ui::Control& control) {
  const Surface* surface = control.surface();
  if (!surface) return nullptr;
  for (const CountDialog& dialog : kCountDialogs) {
    if (surface->name() == dialog.surface) return &dialog;
  }
  return nullptr;
}

// The digits of a shown line, or the value of a shown slider.
Money ShownAmount(const Driver& session, const CountDialog& dialog) {
  const std::string path = Format("{0}/{1}", dialog.surface, dialog.total);
  if (const auto* slider = dynamic_cast<const ui::Slider*>(session.Find(path))) return slider->value();
  Money amount = 0;
  // Joins all digits of the line and skips the rest, so "1,250" reads as 1250; two numbers in one
  // line would run together. The saturating arithmetic keeps a very long one at the limit instead
  // of overflowing.
  for (const char c : session.TextOf(path)) {
    if (c >= '0' && c <= '9') amount = SatAdd(SatMul(amount, 10), c - '0');
  }
  return amount;
}

// A snapshot taken before and after a key. While `known` is false the other marks say nothing, and
// WhatMoved reports no change.
struct LifeMarks {
  bool known = false;
  bool onTitle = false;
  bool inLife = false;
  int age = 0;
};

LifeMarks MarksOfTheLife() {
  if (!GameDataController::_instance) return {};
  const GameDataController& registry = Registry();
  return {true, registry.tag_onMain, registry.isGameStart, registry.year};
}

// The first match wins, and an empty string means that the life stands where it stood. A year that
// goes from 30 to 31 in a running life is "passed a year"; if the life ended with that key, only
// the end is named.
std::string WhatMoved(const LifeMarks& before, const LifeMarks& after) {
  if (!before.known || !after.known) return "";
  if (before.inLife && !after.inLife) return "ended a life";
  if (before.age != after.age && after.inLife) return "passed a year";
  if (!before.onTitle && after.onTitle) return "left the settlement";
  if (before.onTitle && !after.onTitle) return "began a life";
  return "";
}

}  // namespace

// Watches the top surface before anything else, so that a change since the last step is dated as
// closely as possible.
void Monkey::Step() {
  WatchTop();
  if (upsets && OneIn(1000)) return Upset();
  // Unlike an upset, a windfall does not use up the step: the monkey goes on to act with its new
  // means.
  if (windfalls && OneIn(300)) GrantWindfall();
  if (session.Shows("AdCard") && !OneIn(4)) return session.WatchAd();
  if (OneIn(6)) return HitKeys();
  ui::Control& control = Choose(session.UsableControls());
  if (auto* button = dynamic_cast<ui::Button*>(&control)) Work(*button);
  if (auto* slider = dynamic_cast<ui::Slider*>(&control)) Work(*slider);
  if (auto* input = dynamic_cast<ui::Input*>(&control)) {
    const CountDialog* dialog = CountDialogOf(*input);
    // Only the count field of a listed dialog gets counts; other fields get the junk texts.
    dialog && input->name() == "input_UI" ? TypeCount(*input, *dialog) : Work(*input);
  }
}

// Draws a control in proportion to its weight. With weights 1, 5 and 2, a draw of half the sum
// leaves 4: less 1 is 3, less 5 is below zero, so the second is taken. The list must not be empty.
ui::Control& Monkey::Choose(const std::vector<ui::Control*>& controls) {
  std::vector<double> weights;
  for (const ui::Control* control : controls) weights.push_back(WeightOf(*control, std::ssize(controls)));
  double left = session.dice.Real(0, 1) * std::reduce(weights.begin(), weights.end());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if ((left -= weights[i]) < 0) return *controls[i];
  }
  // Reached when rounding leaves a remainder that no weight brought below zero.
  return *controls.back();
}

// Lives must move on and seldom end early, and a screen with many buttons must still be left.
double Monkey::WeightOf(const ui::Control& control, double others) const {
  // A button pressed fewer than three times weighs 5, otherwise 1. The ways onward grow with the
  // number of controls so that they are not drowned out: among 20, btnNextYear weighs 6 and
  // close_Btn 2.5, while early retirement stays at 0.03.
  constexpr int kStillNew = 3;
  const std::string& name = control.name();
  if (name == "btnAheadRetired") return 0.03;
  if (name == "btnNextYear" || name == "btnStart" || name == "btnStart_qualifying" || name == "btnMatch")
    return 1 + others / 4;
  if (name == "close_Btn") return 0.5 + others / 10;
  const auto* button = dynamic_cast<const ui::Button*>(&control);
  return button && session.TimesPressed(*button) < kStillNew ? 5 : 1;
}

void Monkey::Work(ui::Button& button) {
  const std::string path = button.Path();
  button.PointerDown();
  if (OneIn(30)) {
    // While it is held, the button may go with its row.
    session.Run(2);
    // The pointer is looked up first, and only a button still in the list is asked for its path. A
    // changed path means that it now stands for something else, and letting go must not press
    // that.
    if (std::ranges::count(session.UsableControls(), &button) == 0 || button.Path() != path) return;
  }
  button.PointerUp();
  const CountDialog* dialog = CountDialogOf(button);
  if (dialog && button.name() == dialog->confirm) {
    // Only the button that acts on the count is held against the shown amount.
    PressChecked(button, *dialog);
  } else {
    session.Press(button);
  }
}

void Monkey::TypeCount(ui::Input& input, const CountDialog& dialog) {
  input.Type(kCounts[session.dice.Int(0, kCounts.size())]);
  // Often the field is left in the middle of editing, so the button is also pressed with a count
  // that was not yet confirmed.
  if (OneIn(3)) input.EndEdit();
  if (OneIn(2)) return;
  auto* confirm = dynamic_cast<ui::Button*>(session.Find(Format("{0}/{1}", dialog.surface, dialog.confirm)));
  // The typed count may have made the button unusable, in which case nothing is pressed.
  if (confirm && confirm->usable()) PressChecked(*confirm, dialog);
}

void Monkey::PressChecked(ui::Button& button, const CountDialog& dialog) {
  // A founding's field is fixed, and its lines say other things.
  const auto* field = dynamic_cast<const ui::Input*>(session.Find(Format("{0}/input_UI", dialog.surface)));
  if (!Registry().isGameStart || !field || !field->usable()) return void(session.Press(button));
  // Read before the press, which may close the dialog and take the line with it.
  const Money shown = ShownAmount(session, dialog);
  const Money before = ThePlayer().money;
  session.Press(button);
  // The sign makes an expected movement positive: a purchase from 5000 down to 3800 is -1200 times
  // -1, to compare with a shown 1200.
  const Money moved = SatSub(ThePlayer().money, before) * dialog.sign;
  // A line in larger units is compared in whole units: 1,255,000 moved in BuyRoomDialog is 125,
  // and the remainder is dropped.
  const bool asShown = dialog.unit == 1 ? moved == shown : moved / dialog.unit == shown;
  // No movement at all is accepted, as the press may have been refused.
  if (moved != 0 && !asShown) {
    LogError(Format("{0}: money moved by {1}, but {2} was shown", dialog.surface, moved, N0(shown)));
  }
}

void Monkey::Work(ui::Slider& slider) {
  // Both ends and a value drawn from the range, so the extremes come up as often as everything
  // else together, or more.
  const std::array values{slider.minimum(), slider.maximum(), session.dice.Int(slider.minimum(), slider.maximum())};
  slider.Drag(values[session.dice.Int(0, values.size())]);
}

void Monkey::Work(ui::Input& input) {
  input.Type(kJunk[session.dice.Int(0, kJunk.size())]);
  if (!OneIn(4)) input.EndEdit();
}

// A player means a key once all has been still for a while; otherwise it was meant for what was there before, or it
// is one too many. The keys that a player might not mean must never pass a year, nor end, leave or begin a life, and
// the repeats of a held key must press nothing at all.
void Monkey::HitKeys() {
  constexpr double kCalm = Scene::kKeyCalmSeconds;
  switch (session.dice.Int(0, 4)) {
    case 0:
      // Waits out the calm, in four steps, so that this Enter can count as meant.
      session.Run(kCalm, kCalm / 4);
      return HitEnter(false);
    case 1:
      // Held down: a first repeat after half a second, then one each 30 ms.
      HitEnter(false);
      session.Run(0.5);
      for (int repeats = session.dice.Int(1, 30); repeats > 0; --repeats) {
        HitEnter(true);
        session.Run(0.03, 0.03);
      }
      return;
    case 2:
      // On whatever the first one opened or uncovered.
      HitEnter(false);
      return HitEnter(false);
    default:
      // A player who hammers the key: 3 keys or more at uneven gaps, some of which may be long
      // enough for a key to count as meant.
      for (int keys = session.dice.Int(3, 10); keys > 0; --keys) {
        HitEnter(false);
        session.Run(session.dice.Real(0.1, 0.6), 0.05);
      }
  }
}

void Monkey::HitEnter(bool repeat) {
  constexpr double kCalm = Scene::kKeyCalmSeconds;
  WatchTop();
  ui::Button* const button = EnterTarget();
  // With nothing to press, no key is sent, and the time of the last key stays as it was.
  if (!button) return;
  const double now = session.game().scene().time();
  // The change of the top surface is only known to lie between two looks, so a key may be neither
  // meant nor unmeant. Were the calm 1 second, the old top last seen at 10.0 and the new one found
  // at 10.4, a key at 11.2 would be 1.2 after the earliest moment and 0.8 after the latest: it is
  // sent, but judged neither way.
  const bool unmeant = repeat || now - lastKey_ < kCalm || now - topNotBefore_ < kCalm;
  const bool meant = !repeat && now - lastKey_ >= kCalm && now - topBy_ >= kCalm;
  // Stored after both judgements, which would otherwise measure the key against itself.
  lastKey_ = now;
  const bool weighty = button->weighty();
  // Taken before the key, as are the weight and the marks, because the button may be gone after
  // it.
  const std::string path = button->Path();
  const LifeMarks before = MarksOfTheLife();
  const bool pressed = session.HitKey(*button, repeat);
  const std::string moved = WhatMoved(before, MarksOfTheLife());
  ++session.keys.hits;
  if (weighty && meant) session.keys.meantForWeighty += 1;
  if (weighty && meant && pressed) session.keys.reachedWeighty += 1;
  if (weighty && unmeant) session.keys.unmeantForWeighty += 1;
  if (repeat && pressed) LogError("a held Enter pressed " + path + " again");
  // An unmeant key may still press a light button, such as one that closes a message, so long as
  // the life does not move.
  if (unmeant && (!moved.empty() || (weighty && pressed))) {
    LogError("an Enter that was not meant " + (moved.empty() ? "pressed" : moved) + " at " + path +
             (repeat ? " (a repeat)" : ""));
  }
  // Looks again at once, so that a surface opened by this very key is dated to it and the next key
  // counts as too early.
  WatchTop();
}

// What Enter presses: on the screens that have one, the weighty button, and otherwise some button on top.
ui::Button* Monkey::EnterTarget() const {
  // The first usable weighty button of the top surface wins; without one, any of its buttons may
  // be drawn. Buttons of surfaces below are passed over, and null means that the top has none.
  const Surface& top = session.Top();
  std::vector<ui::Button*> buttons;
  for (ui::Control* control : session.UsableControls()) {
    auto* button = dynamic_cast<ui::Button*>(control);
    if (!button || button->surface() != &top) continue;
    if (button->weighty()) return button;
    buttons.push_back(button);
  }
  return buttons.empty() ? nullptr : buttons[session.dice.Int(0, buttons.size())];
}

void Monkey::WatchTop() {
  // A new launch brings a new scene, so the remembered surface and times no longer apply. The last
  // key is set one calm back: at time 0 the gap is exactly the calm, which does not count as too
  // soon.
  if (std::exchange(launch_, session.launches) != session.launches) {
    top_ = nullptr;
    topSeen_ = topNotBefore_ = topBy_ = 0;
    lastKey_ = -Scene::kKeyCalmSeconds;
  }
  const double now = session.game().scene().time();
  const Surface* const top = &session.Top();
  if (std::exchange(top_, top) != top) {
    // The new top came after the previous look and no later than this one; these are the two
    // bounds that HitEnter uses. So topSeen_ may be moved on only afterwards.
    topNotBefore_ = topSeen_;
    topBy_ = now;
  }
  topSeen_ = now;
}

// A quarter of the upsets restart the game, another quarter (a third of the remaining three) turn
// the services off or on, and half are a pause with a jump of the clock.
void Monkey::Upset() {
  if (OneIn(4)) return Restart();
  if (OneIn(3)) return Services().SetDown(servicesDown_ = !servicesDown_);
  const bool minimised = OneIn(2);
  session.game().Pause(minimised);
  // From ten hours back to fifty hours ahead, while the game is paused, so it meets the new time
  // on resuming.
  session.clock.now += std::chrono::minutes(session.dice.Int(-600, 3000));
  session.game().Pause(false);
}

void Monkey::Restart() {
  // Some restarts also find the season setting moved on by one.
  if (OneIn(3)) session.settings.Set("targetSeason", session.settings.Number("targetSeason") + 1);
  // Cleared before the launch, so that the next outage begins by taking the services down.
  servicesDown_ = false;
  session.Launch();
}

void Monkey::GrantWindfall() {
  Profile().diamond += 200;
  Profile().sciencePoint += 2000;
  SaveProfile();
  // The exponent is drawn, not the sum, so small and enormous gifts are equally likely. There may
  // be no current stage, and then this one is left out.
  if (OnHookCheckPoint* stage = Idle().curCheckPoint) stage->Earn(std::pow(10.0, session.dice.Real(5, 40)));
  // The gifts below go to the player and the partners of a running life.
  if (!Registry().isGameStart) return;
  ThePlayer().Earn(TruncToLong(std::pow(10.0, session.dice.Real(5, 12))));
  for (const auto& [id, partner] : Registry().Appointment_Persons_Datas) {
    // Raises a feeling to the threshold but does not lower one that is already beyond it.
    partner->curGoodFeeling = std::max(partner->curGoodFeeling, Appointment_Person::kReadyToPropose);
  }
  // Not while the divorce is being asked: a player cannot begin a child with that question open.
  if (ThePlayer().fere && !session.Shows("askDivorce")) ThePlayer().m_KnapsackShowFere->tag_pregnancy = true;
}

}  // namespace qianfan
