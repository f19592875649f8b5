#pragma once

// Ctrl+C, a terminal that closes and a polite kill (SIGINT, SIGHUP, SIGTERM)
// only mark the run as interrupted, so that a long run (a video) stops at its
// next step and removes what it had begun instead of leaving half a file.
void CatchInterruptions();
// The signal that interrupted the run; 0 while none has.
int InterruptingSignal();
