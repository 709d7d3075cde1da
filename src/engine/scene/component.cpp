/*
 * Enters each component in its scene's list and runs its tasks on the scene's scheduler with the
 * component as their owner, so that they can be stopped together.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace qianfan {
namespace {

Task RunLater(float seconds, std::function<void()> action) {
  co_await Wait(seconds);
  action();
}

}  // namespace

Component::Component(Node* parent, std::string name, Initially initially) : Node(parent, std::move(name), initially) {
  scene().components_.push_back(this);
}

Component::~Component() {
  StopAllTasks();
  std::erase(scene().components_, this);
}

TaskId Component::StartTask(Task task) { return scene().scheduler_.Start(std::move(task), this); }

TaskId Component::After(float seconds, std::function<void()> action) {
  return StartTask(RunLater(seconds, std::move(action)));
}

void Component::StopTask(TaskId id) { scene().scheduler_.Stop(id); }

void Component::StopAllTasks() { scene().scheduler_.StopAll(this); }

bool Component::IsRunning(TaskId id) const { return scene().scheduler_.IsRunning(id); }

void Component::LiveChanged() {
  // A child's hook may already have switched this component back.
  if (live() == activated_) return;
  // Stored before the hook runs, so a hook that switches the component again is compared with the
  // new state.
  activated_ = live();
  if (activated_) {
    OnActivate();
  } else {
    // Tasks end first, so none is still running when `OnDeactivate` begins.
    StopAllTasks();
    OnDeactivate();
  }
}

}  // namespace qianfan
