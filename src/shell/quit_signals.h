#pragma once

#include <csignal>
#include <memory>

class QSocketNotifier;

namespace qianfan {

// Ctrl+C, a logout and a shutdown end the game at once. Unlike the close button they ask nothing: whoever sends one
// does not wait for an answer, and what lasts across lives is saved as it changes.
class QuitSignals {
 public:
  // Holds them back from this thread and from every thread that it starts later, so make it before any other.
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // From now on the first of them ends the event loop. The application must exist.
  void Watch();

 private:
  void Quit();

  sigset_t before_{};
  int descriptor_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace qianfan
