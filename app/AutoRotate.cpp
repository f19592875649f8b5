#include "app/AutoRotate.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

#include "app/ControlChoices.h"
#include "platform/TrackBar.h"

namespace {

constexpr int MillisecondsPerSecond = 1000;

// What a user does to a bar: a key, the wheel, a press on the track or the
// thumb.
bool IsUserAction(QEvent::Type type) {
  return type == QEvent::KeyPress || type == QEvent::Wheel || type == QEvent::MouseButtonPress ||
         type == QEvent::TouchBegin;
}

}  // namespace

TAutoRotate::TAutoRotate(QWidget &window, TTrackBar &longitude, TTrackBar &latitude)
    : QObject(&window), FLongitude(longitude) {
  Action = new QAction(this);
  Retranslate();
  Action->setCheckable(true);
  Action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  Action->setShortcutContext(Qt::WindowShortcut);
  window.addAction(Action);
  connect(Action, &QAction::toggled, this, [this](bool on) { on ? Start() : Stop(); });

  FTimer.setInterval(MillisecondsPerSecond / StepsPerSecond);
  connect(&FTimer, &QTimer::timeout, this, &TAutoRotate::Step);
  longitude.installEventFilter(this);
  latitude.installEventFilter(this);
}

void TAutoRotate::Retranslate() {
  Action->setText(tr("自動回転"));
}

void TAutoRotate::Start() {
  FTimer.start();
  Action->setChecked(true);
}

void TAutoRotate::Stop() {
  FTimer.stop();
  Action->setChecked(false);
}

// Through the bar's position, as a user's move goes, so that the bar's
// handler draws the step.
void TAutoRotate::Step() {
  FLongitude.SetPosition(LongitudeAfterTurnStep(FLongitude.Position()));
}

bool TAutoRotate::eventFilter(QObject *, QEvent *event) {
  if (Running() && IsUserAction(event->type())) Stop();
  return false;
}
