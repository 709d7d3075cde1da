#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/task.h"

namespace qianfan {

// A node with behaviour. Its constructor only builds it; anything that needs other components belongs in a hook.
class Component : public Node {
 public:
  Component(Node* parent, std::string name, Initially initially = kShown);
  ~Component() override;

  // The task runs at once, up to its first wait. It ends when this component is deactivated or destroyed.
  TaskId StartTask(Task task);
  // Runs `action` later, as a task.
  TaskId After(float seconds, std::function<void()> action);
  void StopTask(TaskId id);
  void StopAllTasks();
  bool IsRunning(TaskId id) const;

 protected:
  // Once, when the whole scene stands, whether or not the component is active.
  virtual void OnCreate() {}
  // Whenever it becomes, or stops being, live.
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  // Once, before the first frame in which it is live.
  virtual void OnFirstFrame() {}
  // While it is live. The defaults sign the component off, so an override must not call them.
  virtual void OnFrame(float /*seconds*/) { wantsFrames_ = false; }
  virtual void OnFixedStep() { wantsFixedSteps_ = false; }
  // While it is live: the app goes to the background or comes back, and the app ends.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  // The player wants to close the window. Returning false keeps it open, perhaps to ask first.
  virtual bool OnClosing() { return true; }

 private:
  friend class Scene;

  void Created() override { OnCreate(); }
  void LiveChanged() override;

  bool activated_ = false;
  bool started_ = false;
  bool wantsFrames_ = true;
  bool wantsFixedSteps_ = true;
};

}  // namespace qianfan
