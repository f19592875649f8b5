#include "platform/TrackBar.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QStyle>
#include <QStyleOptionSlider>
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

QRect TTrackBar::ThumbArea() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

bool TTrackBar::RepaintsThumbAlone() const {
  const QString name = style()->name();
  return name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
         name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

namespace {

// Whether the event leaves the bar looking as it did: those that come
// between a change of the position and its paint as the bar is used (a
// key's release, a move of the pointer and the hover move that follows it,
// whose change of the part under the pointer the slider repaints itself, the
// timer of a held button).
bool LeavesLook(QEvent::Type type) {
  return type == QEvent::Paint || type == QEvent::KeyRelease || type == QEvent::MouseMove ||
         type == QEvent::HoverMove || type == QEvent::Timer;
}

}  // namespace

// Any other event may change how the bar looks (its size, style, palette,
// focus, the pointer over it): a whole paint after it is a first one again.
bool TTrackBar::event(QEvent *event) {
  if (!LeavesLook(event->type())) FConfirmingWhole = false;
  return QSlider::event(event);
}

void TTrackBar::paintEvent(QPaintEvent *event) {
  QSlider::paintEvent(event);
  FShownThumb = ThumbArea();
  if (!event->rect().contains(rect())) return;
  FWholeUnconfirmed = !FConfirmingWhole;
  FConfirmingWhole = false;
}

// A repaint of the whole bar, its background, groove and ticks, takes about
// 10 µs of a dragged bar's step at zoom 2; of the thumb alone about half of
// that. The first whole paint of the bar at a size or in a state that the
// style has not drawn it in before draws its ticks in another colour than
// every later one does (seen with Fusion, the first time and at each new
// size): the change after any whole paint repaints the whole bar once more,
// as the toolkit would, and from then on the ticks, which the thumb's
// repaint never reaches, have the later colour. Every other change (range,
// orientation) repaints the whole bar, as the toolkit does.
void TTrackBar::sliderChange(SliderChange change) {
  const bool thumbAlone = change == SliderValueChange && !FShownThumb.isNull() &&
                          !FWholeUnconfirmed && RepaintsThumbAlone();
  if (!thumbAlone) {
    FConfirmingWhole = change == SliderValueChange && FWholeUnconfirmed;
    QSlider::sliderChange(change);
    return;
  }
  const QRect changed = FShownThumb.united(ThumbArea());
  update(changed.adjusted(-ThumbReach, -ThumbReach, ThumbReach, ThumbReach));
}
