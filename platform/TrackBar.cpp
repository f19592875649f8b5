#include "platform/TrackBar.h"

#include <QKeyEvent>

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
