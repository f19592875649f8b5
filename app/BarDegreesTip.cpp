/*
 * Connects a bar's signals and focus events to a tooltip that follows the thumb. Value changes,
 * presses and gained focus lead to ShowIfWatched, which places the text beside the thumb; lost
 * focus hides it.
 */
#include "app/BarDegreesTip.h"

#include <QEvent>
#include <QStyle>
#include <QToolTip>
#include <cstdlib>

#include "platform/TrackBar.h"

namespace {

// A negative angle takes the typographic minus sign, as a printed angle does.
QString Degrees(int degrees) {
  const QString number = QString::number(std::abs(degrees));
  return degrees < 0 ? QStringLiteral("−") + number : number;
}

}  // namespace

TBarDegreesTip::TBarDegreesTip(TTrackBar &bar, TKind kind) : QObject(&bar), FBar(bar), FKind(kind) {
  connect(&bar, &TTrackBar::valueChanged, this, &TBarDegreesTip::ShowIfWatched);
  connect(&bar, &TTrackBar::sliderPressed, this, &TBarDegreesTip::ShowIfWatched);
  bar.installEventFilter(this);
}

QString TBarDegreesTip::Text() const {
  // The sign is turned for latitude only: position −15 reads 15°, while longitude −15 reads −15°.
  if (FKind == Latitude) return tr("緯度 %1°").arg(Degrees(-FBar.Position()));
  return tr("経度 %1°").arg(Degrees(FBar.Position()));
}

// Beside the thumb: below a horizontal bar, right of a vertical one.
void TBarDegreesTip::ShowIfWatched() {
  // A value can also change from code, as when the figure turns by itself; such a move shows no
  // tip unless the bar is held or focused.
  if (!FBar.isSliderDown() && !FBar.hasFocus()) return;
  const bool horizontal = FBar.orientation() == Qt::Horizontal;
  const int span = horizontal ? FBar.width() : FBar.height();
  const int along = QStyle::sliderPositionFromValue(FBar.minimum(), FBar.maximum(), FBar.value(),
                                                    span, FBar.invertedAppearance());
  const QPoint place = horizontal ? QPoint(along, FBar.height()) : QPoint(FBar.width(), along);
  QToolTip::showText(FBar.mapToGlobal(place), Text(), &FBar);
}

bool TBarDegreesTip::eventFilter(QObject *, QEvent *event) {
  if (event->type() == QEvent::FocusIn) ShowIfWatched();
  if (event->type() == QEvent::FocusOut) QToolTip::hideText();
  // False lets the bar still handle its own focus events.
  return false;
}
