#pragma once

#include <QRect>

class TTrackBar;

namespace harness {

// Where the bar's style draws its thumb when the bar stands at the position,
// in the bar's own coordinates: the place a user takes it with the mouse.
QRect ThumbRect(const TTrackBar &bar, int position);

}  // namespace harness
