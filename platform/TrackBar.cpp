#include "platform/TrackBar.h"

#include <QKeyEvent>
#include <QWheelEvent>
#include <optional>

#include "platform/core/BarKeys.h"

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

namespace {

std::optional<TBarKey> BarKeyOf(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      return TBarKey::LineBack;
    case Qt::Key_Right:
    case Qt::Key_Down:
      return TBarKey::LineOn;
    case Qt::Key_PageUp:
      return TBarKey::PageBack;
    case Qt::Key_PageDown:
      return TBarKey::PageOn;
    case Qt::Key_Home:
      return TBarKey::ToMin;
    case Qt::Key_End:
      return TBarKey::ToMax;
    default:
      return std::nullopt;
  }
}

}  // namespace

// The keys move the thumb by the rule the page's bars follow too.
void TTrackBar::keyPressEvent(QKeyEvent *event) {
  const std::optional<TBarKey> key = BarKeyOf(event->key());
  if (!key) {
    QSlider::keyPressEvent(event);
    return;
  }
  setValue(BarPositionAfter(*key, value(), {minimum(), maximum(), singleStep(), pageStep()}));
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
