#pragma once

#include <deque>

#include "engine/scene/widgets.h"

namespace qianfan {

// Steps that are spread over the first seconds of a life, but can be hurried when the player does not wait for them.
class StagedStart : public Component {
 public:
  explicit StagedStart(Node* parent) : Component(parent, "StagedStart") {}

  // Runs `step` that long after the one before it.
  void Then(float seconds, ui::Action step);
  // Runs all remaining steps now.
  void Finish();
  void Cancel();

 private:
  struct Step {
    float seconds;
    ui::Action run;
  };

  Task RunInTurn();

  std::deque<Step> steps_;
  TaskId task_{};
};

}  // namespace qianfan
