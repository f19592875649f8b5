#pragma once

#include <cstdint>

#include "platform/paint/CanvasEnums.h"

// The 8 x 8 pattern of a brush style, anchored at the bitmap's origin: bit x of
// row y is set where the brush paints pixel (x mod 8, y mod 8). A solid brush
// paints everything, a clear one nothing. bsBDiagonal rises from left to right.
struct TBrushPattern {
  std::uint8_t Rows[8];

  static TBrushPattern Of(TBrushStyle style);
  bool Paints(int x, int y) const { return (Rows[y & 7] >> (x & 7)) & 1; }
};
