/*
 * Turns SIGINT, SIGTERM and SIGHUP into an ordinary event of the Qt loop. The constructor blocks
 * them and opens a descriptor that reports them, Watch listens on it, and Quit reads one signal
 * and leaves the loop.
 */
#include "shell/quit_signals.h"

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include "engine/base/format.h"
#include "engine/base/log.h"

namespace qianfan {

QuitSignals::QuitSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
  // Unblocked, a signal would take its usual effect instead of waiting to be read from the
  // descriptor.
  pthread_sigmask(SIG_BLOCK, &signals, &before_);
  descriptor_ = signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK);
}

QuitSignals::~QuitSignals() {
  // The notifier must go before the descriptor it watches is closed.
  notifier_.reset();
  if (descriptor_ >= 0) close(descriptor_);
  pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

void QuitSignals::Watch() {
  if (descriptor_ < 0 || notifier_) return;
  notifier_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Quit(); });
}

// Not QCoreApplication::quit, which first asks each window to close.
void QuitSignals::Quit() {
  signalfd_siginfo received{};
  // The descriptor does not block: a wake-up with nothing to read fails here and is ignored.
  if (read(descriptor_, &received, sizeof received) != sizeof received) return;
  LogInfo(Format("quitting on signal {0}", static_cast<int>(received.ssi_signo)));
  QCoreApplication::exit(0);
}

}  // namespace qianfan
