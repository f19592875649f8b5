#include "app/DragTurn.h"

void TDragTurn::Start(TPoint at, TBarPositions bars) {
  FActive = true;
  FStart = at;
  FStartBars = bars;
}

// Pixel rows grow downward and the latitude bar's minimum stands at its top,
// so both follow the pointer's coordinates with the same sign.
TBarPositions TDragTurn::Follow(TPoint at) const {
  return {FStartBars.Longitude + (at.X - FStart.X) / PixelsPerDegree,
          FStartBars.Latitude + (at.Y - FStart.Y) / PixelsPerDegree};
}
