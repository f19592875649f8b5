#pragma once

#include <cstdint>

#include "platform/paint/CanvasEnums.h"

// The 8 x 8 pattern of a brush style, anchored at the bitmap's origin: bit x of
// row y is set where the brush paints pixel (x mod 8, y mod 8). A solid brush
// paints everything, a clear one nothing.
struct TBrushPattern {
  std::uint8_t Rows[8];

  static constexpr const TBrushPattern &Of(TBrushStyle style);
  constexpr bool Paints(int x, int y) const { return (Rows[y & 7] >> (x & 7)) & 1; }
};

// The patterns by style. Every hatch line passes through the bitmap's origin
// and repeats every 8 pixels; rows grow downward, so bsFDiagonal ("\") holds
// the pixels with x = y (mod 8) and bsBDiagonal ("/", rising from left to
// right) those with x + y = 0 (mod 8).
inline constexpr TBrushPattern BrushPatterns[] = {
    /* bsSolid      */ {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    /* bsClear      */ {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    /* bsHorizontal */ {{0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    /* bsVertical   */ {{0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01}},
    /* bsFDiagonal  */ {{0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}},
    /* bsBDiagonal  */ {{0x01, 0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02}},
    /* bsCross      */ {{0xFF, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01}},
    /* bsDiagCross  */ {{0x01, 0x82, 0x44, 0x28, 0x10, 0x28, 0x44, 0x82}},
};

constexpr const TBrushPattern &TBrushPattern::Of(TBrushStyle style) {
  return BrushPatterns[style];
}
