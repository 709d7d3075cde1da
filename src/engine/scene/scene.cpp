/*
 * Moves the scene through a frame. Tick advances the scheduler by fixed steps and then to the
 * frame's end, gives components their frame hooks, resumes next-frame tasks and at last deletes
 * destroyed nodes. NoteTop takes the topmost modal one of the visible surfaces and remembers since
 * when it has been there; PressByKey measures its calm from that moment and from the last key.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/surface.h"
#include "engine/scene/widgets.h"

namespace qianfan {

// By index, since a hook may create components. None is deleted before the end of the frame.
template <class Action>
void Scene::ForEachLive(Action action) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->live_) action(*components_[i]);
  }
}

void Scene::Tick(double seconds) {
  NoteTop();
  const Scheduler::Time end = scheduler_.now() + Scheduler::FromSeconds(seconds);
  frameTime_ = static_cast<float>(seconds);
  scheduler_.BeginFrame();
  RunFirstFrames();
  RunFixedStepsUntil(end);
  scheduler_.AdvanceTo(end);
  // Again, for components that went live during the steps or the tasks; the loop below passes over
  // those not started.
  RunFirstFrames();
  ForEachLive([this](Component& component) {
    if (component.started_ && component.wantsFrames_) component.OnFrame(frameTime_);
  });
  scheduler_.EndFrame();
  DeleteDoomed();
  NoteTop();
}

void Scene::RunFirstFrames() {
  ForEachLive([](Component& component) {
    if (!std::exchange(component.started_, true)) component.OnFirstFrame();
  });
}

void Scene::RunFixedStepsUntil(Scheduler::Time end) {
  const Scheduler::Time step = Scheduler::FromSeconds(kFixedStep);
  bool wanted = true;
  // Steps lie on multiples of 20 ms of game time, not on frames: from 50 ms the first is (50 / 20
  // + 1) * 20 = 60 ms, and a frame from 0 to 16 ms has none.
  for (auto next = (scheduler_.now() / step + 1) * step; wanted && next <= end; next += step) {
    scheduler_.AdvanceTo(next);
    wanted = false;
    ForEachLive([&wanted](Component& component) {
      if (!component.started_ || !component.wantsFixedSteps_) return;
      component.OnFixedStep();
      wanted |= component.wantsFixedSteps_;
    });
  }
}

void Scene::DeleteDoomed() {
  while (!doomed_.empty()) {
    Node* const node = doomed_.back();
    doomed_.pop_back();
    auto& owned = node->parent_->owned_;
    const auto owner = std::ranges::find(owned, node, &std::unique_ptr<Node>::get);
    if (owner == owned.end()) {
      LogError("a member cannot be destroyed: " + node->Path());
      continue;
    }
    // Taken out of the list first, so that the node's destructor, at the end of this pass, runs
    // when the list is in order again.
    const std::unique_ptr<Node> last = std::move(*owner);
    owned.erase(owner);
  }
}

void Scene::Pause(bool paused) {
  ForEachLive([paused](Component& component) { component.OnPause(paused); });
}

void Scene::Quit() {
  ForEachLive([](Component& component) { component.OnQuit(); });
}

void Scene::NoteTop() {
  const std::vector<Surface*> stack = VisibleSurfaces();
  const auto top = std::find_if(stack.rbegin(), stack.rend(), std::mem_fn(&Surface::modal));
  const Surface* const now = top == stack.rend() ? nullptr : *top;
  if (std::exchange(top_, now) != now) topSince_ = time();
}

bool Scene::PressByKey(ui::Button& button, bool repeat) {
  NoteTop();
  const double now = time();
  const bool calm = now - lastKey_ >= kKeyCalmSeconds && now - topSince_ >= kKeyCalmSeconds;
  // Refused keys and repeats count too: after keys at 10.0 s and 10.5 s, one at 11.0 s is still
  // not calm.
  lastKey_ = now;
  if (repeat || (button.weighty() && !calm)) return false;
  return button.Press();
}

bool Scene::MayClose() {
  bool may = true;
  // OnClosing stands first, so that a live component is asked even after another has refused.
  ForEachLive([&may](Component& component) { may = component.OnClosing() && may; });
  return may;
}

double Scene::time() const { return std::chrono::duration<double>(scheduler_.now()).count(); }

std::vector<Surface*> Scene::VisibleSurfaces() const {
  std::vector<Surface*> stack;
  for (Surface* surface : surfaces_) {
    if (surface->live() && surface->shown()) stack.push_back(surface);
  }
  std::ranges::sort(stack, [](const Surface* a, const Surface* b) { return b->IsAbove(*a); });
  const auto opaque = std::find_if(stack.rbegin(), stack.rend(),
                                   [](const Surface* surface) { return surface->cover() == Surface::Cover::kAll; });
  // base() points one past the opaque surface, so std::prev keeps it: of game, page and toast,
  // with the page opaque, page and toast remain.
  if (opaque != stack.rend()) stack.erase(stack.begin(), std::prev(opaque.base()));
  return stack;
}

}  // namespace qianfan
