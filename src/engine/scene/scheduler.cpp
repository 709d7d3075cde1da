/*
 * Runs coroutines on game time. Start, AdvanceTo and EndFrame go through Resume, which notes the
 * running entry; a Wait inside the task then writes into that entry where and when to go on.
 * AdvanceTo serves waits for a time, EndFrame those for the next frame, and EndFrame also frees
 * ended tasks.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace qianfan {

void Task::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& error) {
    // The coroutine then ends as usual, so a task that awaits it goes on as if it had succeeded.
    LogError(std::string("a task failed: ") + error.what());
  }
}

void Wait::await_suspend(std::coroutine_handle<> task) const {
  Scheduler& scheduler = *Scheduler::resuming_;
  Scheduler::Entry& entry = *scheduler.current_;
  const Scheduler::Time length = Scheduler::FromSeconds(seconds_);
  const bool timed = length.count() > 0;
  // With nested tasks this is the innermost coroutine, though the entry belongs to the outermost
  // one.
  entry.resumeAt = task;
  entry.wakeTime = timed ? scheduler.now_ + length : Scheduler::Time::max();
  entry.wakeFrame = timed ? 0 : scheduler.frame_ + 1;
}

Scheduler::Time Scheduler::FromSeconds(double seconds) {
  constexpr double kCentury = 3.2e9;
  return Time(RoundToLong(std::clamp(seconds, 0.0, kCentury) * 1e6));
}

TaskId Scheduler::Start(Task task, const void* owner) {
  const TaskId id{++lastId_};
  const std::coroutine_handle<> start = task.handle_;
  entries_.push_back({std::move(task), id, owner, start});
  Resume(entries_.back());
  return id;
}

// A task may stop itself, so stopping only marks it; EndFrame clears it away.
void Scheduler::Stop(TaskId id) {
  for (Entry& entry : entries_) entry.ended |= entry.id == id;
}

void Scheduler::StopAll(const void* owner) {
  for (Entry& entry : entries_) entry.ended |= entry.owner == owner;
}

bool Scheduler::IsRunning(TaskId id) const {
  return std::ranges::any_of(entries_, [id](const Entry& entry) { return entry.id == id && !entry.ended; });
}

void Scheduler::AdvanceTo(Time time) {
  while (true) {
    Entry* next = nullptr;
    for (Entry& entry : entries_) {
      // Searched afresh each time, as a resumed task may wait again or stop others. On a tie the
      // one started earlier goes first.
      if (!entry.ended && entry.wakeTime <= time && (!next || entry.wakeTime < next->wakeTime)) next = &entry;
    }
    if (!next) break;
    now_ = next->wakeTime;
    Resume(*next);
  }
  now_ = time;
}

void Scheduler::EndFrame() {
  for (Entry& entry : entries_) {
    if (!entry.ended && entry.wakeFrame != 0 && entry.wakeFrame <= frame_) Resume(entry);
  }
  entries_.remove_if([](const Entry& entry) { return entry.ended; });
}

void Scheduler::Resume(Entry& entry) {
  // Saved and restored because a task may start another, which nests a second Resume in this one.
  Scheduler* const outerScheduler = std::exchange(resuming_, this);
  Entry* const outerEntry = std::exchange(current_, &entry);
  entry.resumeAt.resume();
  entry.ended |= entry.task.handle_.done();
  current_ = outerEntry;
  resuming_ = outerScheduler;
}

}  // namespace qianfan
