/*
 * Runs the game in steps on a virtual clock and works it through paths to what is shown. Find
 * turns a path into a node, searching the surfaces from the top down, and the presses, typing and
 * drags go through Usable, which logs what a player could not reach. Launch must come before
 * anything that looks at the screen or lets time pass. Run is where game time passes, and the
 * waiting methods are loops around it.
 */
#include "driver/driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ranges>
#include <thread>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/net/network.h"
#include "services/services_host.h"

namespace qianfan {
namespace {

// mkdtemp replaces the six X in place and makes the folder, so the pattern has to be a writable
// string and afterwards holds the real name.
std::filesystem::path MakeTemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "qianfan-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

std::vector<Node*> ShownChildren(const Node& node) {
  std::vector<Node*> shown;
  std::ranges::copy_if(node.children(), std::back_inserter(shown), &Node::shown);
  return shown;
}

// A number counts the shown direct children only: with the first of three children hidden, "0" is
// the second. A name is looked for at any depth.
Node* StepDown(const Node& from, std::string_view step) {
  if (step.find_first_not_of("0123456789") == std::string_view::npos) {
    const std::vector<Node*> rows = ShownChildren(from);
    const std::size_t index = std::stoul(std::string(step));
    return index < rows.size() ? rows[index] : nullptr;
  }
  return NearestShown(from, step);
}

// The first step may name the surface itself and is then used up, so a path of just that name
// gives the surface.
Node* FindOn(Surface& surface, const std::vector<std::string_view>& steps) {
  const bool namesSurface = steps.front() == surface.name() || steps.front() == surface.view();
  Node* node = &surface;
  for (std::size_t i = namesSurface ? 1 : 0; node && i < steps.size(); ++i) node = StepDown(*node, steps[i]);
  return node;
}

// Lists the shown descendants, nearest first, until one is `wanted`.
template <class Predicate>
std::vector<Node*> ShownUpTo(const Node& node, Predicate wanted) {
  std::vector<Node*> found;
  if (!node.shown()) return found;
  found.reserve(64);
  const Node* parent = &node;
  // The result is also the queue of a breadth-first search, and `next` is the first entry whose
  // children are still to be listed. With children a and b, and c below a, the order is a, b, c.
  // The search ends when `next` reaches the end.
  for (std::size_t next = 0; parent; parent = next < found.size() ? found[next++] : nullptr) {
    for (Node* child : parent->children()) {
      // A child passed over here never enters the queue, so everything below it is left out too.
      if (!child->live() || child->scale().x == 0 || child->scale().y == 0 || child->surface() == child) continue;
      found.push_back(child);
      if (wanted(*child)) return found;
    }
  }
  return found;
}

}  // namespace

std::vector<Node*> ShownBelow(const Node& node) {
  return ShownUpTo(node, [](const Node&) { return false; });
}

Node* NearestShown(const Node& node, std::string_view name) {
  const auto named = [name](const Node& candidate) { return candidate.name() == name; };
  const std::vector<Node*> found = ShownUpTo(node, named);
  // A match ends the search and is therefore last. Without one the last entry is just some other
  // node, so it has to be tested again.
  return !found.empty() && named(*found.back()) ? found.back() : nullptr;
}

std::optional<std::string> ShownText(const Node& node) {
  if (const auto* text = dynamic_cast<const ui::Text*>(&node)) {
    return text->rich() ? StripMarkup(text->text()) : text->text();
  }
  if (const auto* input = dynamic_cast<const ui::Input*>(&node)) return input->text();
  if (const auto* button = dynamic_cast<const ui::Button*>(&node)) return button->label();
  return std::nullopt;
}

void NotingAudio::Play(const std::string& sound, float volume, bool /*loop*/) {
  played.push_back(sound);
  playing[sound] = volume;
}

void NotingAudio::SetVolume(const std::string& sound, float volume) {
  // Without the check, the index would add an entry for a sound that was never started or has been
  // stopped.
  if (playing.contains(sound)) playing[sound] = volume;
}

Driver::Driver(std::uint64_t seed)
    : settings(Settings::Load(ShareFolder() / "content/settings.json")),
      content(ShareFolder() / "content"),
      random(seed),
      dataFolder(MakeTemporaryFolder()) {}

// The game goes before the store and the folder that it was given. GameChanged is not called,
// since a derived driver's override can no longer be reached from here.
Driver::~Driver() {
  game_.reset();
  store.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder, ignored);
}

// The store, the clock and the data folder carry over from the game before. The tick of zero
// seconds brings up the first screen without letting time pass.
void Driver::Launch() {
  Quit();
  desktop.askedToQuit = false;
  game_ = std::make_unique<Game>(Host{settings, content, *store, clock, random, audio, desktop, dataFolder}, language);
  GameChanged(game_.get());
  game_->Tick(0);
}

// The order matters: replies on their way come in first, then a derived driver lets go of the game
// while it still exists. Without a game this does no harm.
void Driver::Quit() {
  AwaitStandIns();
  GameChanged(nullptr);
  game_.reset();
}

void Driver::Run(double seconds, double frame) {
  // The last step is cut to what is left, so 0.25 seconds run as 0.1, 0.1 and 0.05. The small
  // bound keeps a rounding remainder from becoming a frame of its own.
  for (double left = seconds; left > 1e-9; left -= frame) {
    const double step = std::min(frame, left);
    // The calendar moves in whole seconds and the fraction is kept for the next step, also across
    // calls. Ten steps of 0.1 add up to slightly less than 1, and the tiny addition makes the
    // second fall on the tenth.
    const double whole = std::floor(unclockedSeconds_ += step + 1e-9);
    unclockedSeconds_ -= whole;
    clock.now += std::chrono::seconds(static_cast<long>(whole));
    AwaitStandIns();
    game_->Tick(step);
  }
}

// Waits in real time and polls the network itself, because no tick does so meanwhile. After 20
// seconds it logs an error and lets the frame begin anyway.
void Driver::AwaitStandIns() const {
  if (!awaitsStandIns || !game_ || !Services().IsBusyWith(TheNetwork())) return;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (Services().IsBusyWith(TheNetwork())) {
    if (std::chrono::steady_clock::now() > deadline) return LogError("a stand-in does not answer");
    std::this_thread::sleep_for(std::chrono::microseconds(100));
    TheNetwork().http.Poll();
  }
}

// `done` is asked before each frame and once more after the last, so no time passes if it already
// holds, and a success in the last frame still counts.
bool Driver::RunUntil(const std::function<bool()>& done, double seconds) {
  constexpr double kFrame = 0.1;
  for (double waited = 0; waited < seconds && !done(); waited += kFrame) Run(kFrame);
  return done();
}

bool Driver::AwaitReply(const std::function<bool()>& done, double realSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  // Once it has held it is not asked again: another thread may have moved on by then.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Run(0.001);
  }
  return true;
}

// All steps must be found on one surface, or the next one down is tried. What is found may still
// be disabled or covered.
Node* Driver::Find(std::string_view path) const {
  const std::vector<std::string_view> steps = Split(path, "/");
  const std::vector<Surface*> surfaces = game_->scene().VisibleSurfaces();
  for (auto surface = surfaces.rbegin(); surface != surfaces.rend(); ++surface) {
    if (Node* node = FindOn(**surface, steps)) return node;
  }
  return nullptr;
}

bool Driver::CanPress(std::string_view path) const {
  const auto* button = dynamic_cast<ui::Button*>(Find(path));
  return button && button->usable();
}

std::string Driver::TextOf(std::string_view path) const {
  const Node* node = Find(path);
  if (const std::optional<std::string> text = node ? ShownText(*node) : std::nullopt) return *text;
  LogError(Format("no text {0} is shown; on top is {1}", path, Top().Path()));
  return "";
}

std::vector<Node*> Driver::RowsOf(std::string_view path) const {
  const Node* list = Find(path);
  return list ? ShownChildren(*list) : std::vector<Node*>{};
}

// Surfaces that are not modal are passed over, even above the one returned.
const Surface& Driver::Top() const {
  const std::vector<Surface*> surfaces = game_->scene().VisibleSurfaces();
  const auto top = std::find_if(surfaces.rbegin(), surfaces.rend(), std::mem_fn(&Surface::modal));
  if (top == surfaces.rend()) throw std::logic_error("the screen is empty");
  return **top;
}

// The cast also gives null for a node of another type, so "not shown" can mean that the path leads
// to something that is not this widget.
template <class Widget>
Widget* Driver::Usable(std::string_view path) const {
  auto* widget = dynamic_cast<Widget*>(Find(path));
  if (widget && widget->usable()) return widget;
  LogError(Format("{0} is {1}; on top is {2}", path, widget ? "disabled or covered" : "not shown", Top().Path()));
  return nullptr;
}

void Driver::Press(std::string_view path) {
  if (auto* button = Usable<ui::Button>(path)) Press(*button);
}

bool Driver::Press(ui::Button& button) {
  if (!button.usable()) return false;
  // A derived driver is told before the press takes effect, while the screen is still as the
  // player saw it.
  Pressed(button);
  return button.Press();
}

bool Driver::HitKey(std::string_view path, bool repeat) {
  auto* button = Usable<ui::Button>(path);
  return button && HitKey(*button, repeat);
}

bool Driver::HitKey(ui::Button& button, bool repeat) {
  if (!button.usable()) return false;
  Pressed(button);
  return game_->scene().PressByKey(button, repeat);
}

void Driver::Type(std::string_view path, std::string_view text) {
  auto* input = Usable<ui::Input>(path);
  if (input && input->Type(text)) input->EndEdit();
}

void Driver::TypeOnly(std::string_view path, std::string_view text) {
  if (auto* input = Usable<ui::Input>(path)) input->Type(text);
}

void Driver::Drag(std::string_view path, std::int64_t value) {
  if (auto* slider = Usable<ui::Slider>(path)) slider->Drag(value);
}

}  // namespace qianfan
