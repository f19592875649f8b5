#include "platform/RemoveOnSignal.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstring>

namespace {

constexpr std::array<int, 3> EndingSignals = {SIGINT, SIGTERM, SIGHUP};

// What the handler reads: a fixed buffer, so that it needs no allocation.
char RemovedPath[PATH_MAX];
volatile sig_atomic_t PathSet = 0;
std::array<struct sigaction, EndingSignals.size()> Previous{};

void RemoveAndPassOn(int signal) {
  if (PathSet) ::unlink(RemovedPath);
  PathSet = 0;
  for (std::size_t i = 0; i < EndingSignals.size(); ++i) {
    if (EndingSignals[i] == signal) ::sigaction(signal, &Previous[i], nullptr);
  }
  ::raise(signal);
}

}  // namespace

TRemoveOnSignal::TRemoveOnSignal(const QByteArray &path) {
  if (PathSet || path.size() >= static_cast<qsizetype>(sizeof RemovedPath)) return;
  std::memcpy(RemovedPath, path.constData(), static_cast<std::size_t>(path.size()));
  RemovedPath[path.size()] = '\0';
  struct sigaction action {};
  action.sa_handler = RemoveAndPassOn;
  sigemptyset(&action.sa_mask);
  for (const int signal : EndingSignals) sigaddset(&action.sa_mask, signal);
  PathSet = 1;
  for (std::size_t i = 0; i < EndingSignals.size(); ++i) {
    ::sigaction(EndingSignals[i], &action, &Previous[i]);
    // A signal the caller ignores (nohup, a shell's background job) stays
    // ignored: it ends nothing, so there is nothing to remove.
    if (Previous[i].sa_handler == SIG_IGN) ::sigaction(EndingSignals[i], &Previous[i], nullptr);
  }
  FArmed = true;
}

TRemoveOnSignal::~TRemoveOnSignal() {
  if (!FArmed) return;
  for (std::size_t i = 0; i < EndingSignals.size(); ++i)
    ::sigaction(EndingSignals[i], &Previous[i], nullptr);
  PathSet = 0;
}
