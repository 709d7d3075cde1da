#pragma once

#include <chrono>
#include <coroutine>
#include <list>

#include "engine/scene/task.h"

namespace qianfan {

// Keeps the game's time and resumes the tasks that wait on it.
class Scheduler {
 public:
  using Time = std::chrono::microseconds;
  static Time FromSeconds(double seconds);

  // Runs the task up to its first wait.
  TaskId Start(Task task, const void* owner);
  void Stop(TaskId id);
  void StopAll(const void* owner);
  bool IsRunning(TaskId id) const;

  // Moves the time on, resuming each task at the very moment that it waits for.
  void AdvanceTo(Time time);
  // Tasks that wait for the next frame are resumed by the EndFrame that follows the next BeginFrame.
  void BeginFrame() { ++frame_; }
  void EndFrame();

  Time now() const { return now_; }

 private:
  friend class Wait;

  struct Entry {
    Task task;
    TaskId id;
    const void* owner;
    std::coroutine_handle<> resumeAt;
    Time wakeTime = Time::max();
    long wakeFrame = 0;  // 0 while it waits for a time
    bool ended = false;
  };

  void Resume(Entry& entry);

  static inline Scheduler* resuming_ = nullptr;
  std::list<Entry> entries_;
  Entry* current_ = nullptr;
  Time now_{0};
  long frame_ = 0;
  long lastId_ = 0;
};

}  // namespace qianfan
