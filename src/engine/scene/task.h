#pragma once

#include <coroutine>
#include <utility>

namespace qianfan {

// Staged work, written as a coroutine and started with `Component::StartTask`. It may `co_await` Wait, NextFrame,
// NextFixedStep or another Task. Take parameters by value, and never write one as a capturing lambda.
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
    };

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&&) = delete;
  ~Task() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const noexcept { return false; }
  Handle await_suspend(std::coroutine_handle<> caller) noexcept {
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  friend class Scheduler;
  explicit Task(Handle handle) : handle_(handle) {}

  Handle handle_;
};

inline constexpr float kFixedStep = 0.02f;

// Waits in a row do not drift, however the frames fall: ten of 0.1 s take one second.
class Wait : public std::suspend_always {
 public:
  explicit Wait(float seconds) : seconds_(seconds) {}
  void await_suspend(std::coroutine_handle<> task) const;

 private:
  float seconds_;
};

inline Wait NextFrame() { return Wait(0); }
inline Wait NextFixedStep() { return Wait(kFixedStep); }

// Names a started task, so that it can be stopped. The default names none.
enum class TaskId : long {};

}  // namespace qianfan
