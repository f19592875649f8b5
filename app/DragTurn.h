#pragma once

#include "platform/paint/Point.h"

// The bar positions, in whole degrees, that a drag on the picture asks for.
struct TBarPositions {
  int Longitude = 0;
  int Latitude = 0;
};

// Turning the view by dragging the picture, with a mouse or a finger. The
// pointer's motion since the press moves the bars from where they stood at
// the press: to the right the longitude bar's thumb to the right, upward the
// latitude bar's thumb upward, which raises the eye, about one degree for
// every PixelsPerDegree pixels. Measured from the press rather than from the
// last move, so that no rounding adds up along the way and a return to the
// press point restores the view.
class TDragTurn {
 public:
  static constexpr int PixelsPerDegree = 3;

  void Start(TPoint at, TBarPositions bars);
  bool Active() const { return FActive; }
  // Where the bars belong with the pointer at at; the bars clamp to their ends.
  TBarPositions Follow(TPoint at) const;
  void Finish() { FActive = false; }

 private:
  bool FActive = false;
  TPoint FStart;
  TBarPositions FStartBars;
};
