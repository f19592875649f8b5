#include "app/DragTurn.h"

void TDragTurn::Start(QPoint at, TBarPositions bars) {
  FActive = true;
  FStart = at;
  FStartBars = bars;
}

// Pixel rows grow downward and the latitude bar's minimum stands at its top,
// so both follow the pointer's coordinates with the same sign.
TBarPositions TDragTurn::Follow(QPoint at) const {
  const QPoint moved = at - FStart;
  return {FStartBars.Longitude + moved.x() / PixelsPerDegree,
          FStartBars.Latitude + moved.y() / PixelsPerDegree};
}
