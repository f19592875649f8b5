/*
 * Installs one handler that only stores the signal's number, so the running program can ask for it
 * later.
 */
#include "tools/Interruption.h"

#include <csignal>
#include <initializer_list>

namespace {

volatile std::sig_atomic_t Caught = 0;

extern "C" void MarkInterrupted(int signal) {
  Caught = signal;
}

}  // namespace

void CatchInterruptions() {
  for (const int signal : {SIGINT, SIGHUP, SIGTERM}) std::signal(signal, MarkInterrupted);
}

int InterruptingSignal() {
  return Caught;
}
