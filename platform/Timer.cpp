#include "platform/Timer.h"

TTimer::TTimer(QObject *owner) : QObject(owner) {
  connect(&FTimer, &QTimer::timeout, this, &TTimer::Timer);
  Update();
}

void TTimer::SetInterval(int milliseconds) {
  FInterval = milliseconds;
  Update();
}

void TTimer::SetEnabled(bool enabled) {
  FEnabled = enabled;
  Update();
}

// Any change starts the count afresh; an interval of 0 stops the timer.
void TTimer::Update() {
  if (FEnabled && FInterval > 0)
    FTimer.start(FInterval);
  else
    FTimer.stop();
}
