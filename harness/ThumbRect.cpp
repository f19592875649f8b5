#include "harness/ThumbRect.h"

#include <QStyle>
#include <QStyleOptionSlider>

#include "platform/TrackBar.h"

namespace harness {

// The style's option for the bar filled in as the bar itself fills it before
// it paints, but for the position.
QRect ThumbRect(const TTrackBar &bar, int position) {
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.subControls = QStyle::SC_None;
  option.activeSubControls = QStyle::SC_None;
  option.orientation = bar.orientation();
  option.maximum = bar.maximum();
  option.minimum = bar.minimum();
  option.tickPosition = bar.tickPosition();
  option.tickInterval = bar.tickInterval();
  option.upsideDown = bar.orientation() == Qt::Horizontal
                          ? bar.invertedAppearance() != (bar.layoutDirection() == Qt::RightToLeft)
                          : !bar.invertedAppearance();
  option.direction = Qt::LeftToRight;
  option.sliderPosition = position;
  option.sliderValue = position;
  option.singleStep = bar.singleStep();
  option.pageStep = bar.pageStep();
  if (bar.orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
  return bar.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &bar);
}

}  // namespace harness
