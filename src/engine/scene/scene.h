#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"

namespace qianfan {

class Component;
namespace ui {
class Button;
}

// The tree of nodes, and the passing of time for it.
class Scene {
 public:
  Scene() : root_(*this) {}

  Node& root() { return root_; }

  // Runs the OnCreate, and then the OnActivate, hooks of all that has been built. A node that is created later gets
  // them at once.
  void Start() { root_.Awaken(); }
  // One frame of any length.
  void Tick(double seconds);
  void Pause(bool paused);
  void Quit();
  // Whether the window may close now. If not, something has asked the player, who may quit from there.
  bool MayClose();

  // Seconds of game time since the start, and the length of the current frame.
  double time() const;
  float frameTime() const { return frameTime_; }

  // The surfaces that a player can see, from bottom to top.
  std::vector<Surface*> VisibleSurfaces() const;
  const std::vector<Surface*>& surfaces() const { return surfaces_; }

  // Enter or Esc, which the window turns into a press of a button on the top surface. Returns whether it pressed it.
  // A key held down presses once, when it goes down: its repeats press nothing, or they would close, unread, whatever
  // its press opened. A weighty button is only reached by a key that the player means: one that comes within
  // kKeyCalmSeconds of another key, or of a change of what is on top, was meant for what was there before.
  bool PressByKey(ui::Button& button, bool repeat);
  static constexpr double kKeyCalmSeconds = 0.7;

 private:
  friend class Node;
  friend class Component;
  friend class Surface;

  template <class Action>
  void ForEachLive(Action action);
  void RunFirstFrames();
  void RunFixedStepsUntil(Scheduler::Time end);
  void DeleteDoomed();
  void NoteTop();

  Scheduler scheduler_;
  std::vector<Component*> components_;
  std::vector<Surface*> surfaces_;
  std::vector<Node*> doomed_;
  long openings_ = 0;
  float frameTime_ = 0;
  const Surface* top_ = nullptr;
  double topSince_ = 0;
  double lastKey_ = -kKeyCalmSeconds;
  Node root_;  // last, so that the nodes go before the lists that they sign off from
};

}  // namespace qianfan
