/*
 * Works through queued steps in one task, so that each delay counts from the step before it;
 * Finish runs the rest at once and Cancel drops it.
 */
#include "company/staged_start.h"

#include <utility>

#include "core/hints/game_hint_controller.h"

namespace qianfan {

void StagedStart::Then(float seconds, ui::Action step) {
  steps_.push_back({seconds, std::move(step)});
  if (!IsRunning(task_)) task_ = StartTask(RunInTurn());
}

Task StagedStart::RunInTurn() {
  while (!steps_.empty()) {
    co_await Wait(steps_.front().seconds);
    TakeFirst(steps_).run();
  }
}

void StagedStart::Finish() {
  StopAllTasks();
  while (!steps_.empty()) TakeFirst(steps_).run();
}

void StagedStart::Cancel() {
  StopAllTasks();
  steps_.clear();
}

}  // namespace qianfan
