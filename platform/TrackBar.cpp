#include "platform/TrackBar.h"

#include <QKeyEvent>
#include <QWheelEvent>

// Opaque, so that a panel's own caption stays hidden behind it.
TTrackBar::TTrackBar(QWidget *parent) : QSlider(Qt::Horizontal, parent) {
  setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  setTickPosition(QSlider::TicksAbove);
  setTickInterval(DefaultFrequency);
  setPageStep(DefaultPageSize);
  setSingleStep(1);
  connect(this, &QSlider::valueChanged, this, &TTrackBar::Change);
}

TTrackBarOrientation TTrackBar::Orientation() const {
  return orientation() == Qt::Vertical ? trVertical : trHorizontal;
}

// Qt draws a vertical slider's minimum at the bottom; ours stands at the top.
// The ticks go above or to the left, which is the same side to Qt.
void TTrackBar::SetOrientation(TTrackBarOrientation orientation) {
  setOrientation(orientation == trVertical ? Qt::Vertical : Qt::Horizontal);
  setInvertedAppearance(orientation == trVertical);
  setTickPosition(orientation == trVertical ? QSlider::TicksLeft : QSlider::TicksAbove);
}

void TTrackBar::keyPressEvent(QKeyEvent *event) {
  SliderAction action = SliderNoAction;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      action = SliderSingleStepSub;
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      action = SliderSingleStepAdd;
      break;
    case Qt::Key_PageUp:
      action = SliderPageStepSub;
      break;
    case Qt::Key_PageDown:
      action = SliderPageStepAdd;
      break;
    case Qt::Key_Home:
      action = SliderToMinimum;
      break;
    case Qt::Key_End:
      action = SliderToMaximum;
      break;
    default:
      QSlider::keyPressEvent(event);
      return;
  }
  triggerAction(action);
  event->accept();
}

// A notch forward (up) moves a vertical bar's thumb up, toward its minimum,
// and a horizontal bar's to the right; a tilt to the side moves a horizontal
// bar's thumb that way. Qt's own slider would turn every notch into several
// lines and move our vertical bar against the wheel.
void TTrackBar::wheelEvent(QWheelEvent *event) {
  // Natural scrolling reverses the deltas; the thumb follows the wheel itself.
  const QPoint delta = event->inverted() ? -event->angleDelta() : event->angleDelta();
  int forward = delta.y();
  // A tilt to the right reports a negative x.
  if (forward == 0 && orientation() == Qt::Horizontal) forward = -delta.x();
  if (forward == 0) {
    event->ignore();
    return;
  }
  FWheelRemainder += forward;
  const int notches = FWheelRemainder / QWheelEvent::DefaultDeltasPerStep;
  FWheelRemainder -= notches * QWheelEvent::DefaultDeltasPerStep;
  const int towardMaximum = orientation() == Qt::Vertical ? -notches : notches;
  if (towardMaximum != 0) SetPosition(Position() + towardMaximum * LineSize());
  event->accept();
}
