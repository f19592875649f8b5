#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "platform/paint/BrushPattern.h"
#include "platform/paint/CanvasEnums.h"
#include "platform/paint/PenModes.h"

// Internal helpers of the canvas: painting one run of pixels of a row. Rows
// are 0xFFRRGGBB pixels reached through the bitmap's scan lines.

// Calls body with the pen mode as a compile-time constant, so that the pixel
// loops inside it carry no per-pixel dispatch.
template <typename TBody>
inline void WithPenMode(TPenMode mode, TBody &&body) {
  switch (mode) {
#define VORLANE_PEN_MODE_CASE(m)                 \
  case m:                                        \
    body(std::integral_constant<TPenMode, m>{}); \
    break;
    VORLANE_PEN_MODE_CASE(pmBlack)
    VORLANE_PEN_MODE_CASE(pmWhite)
    VORLANE_PEN_MODE_CASE(pmNop)
    VORLANE_PEN_MODE_CASE(pmNot)
    VORLANE_PEN_MODE_CASE(pmCopy)
    VORLANE_PEN_MODE_CASE(pmNotCopy)
    VORLANE_PEN_MODE_CASE(pmMergePenNot)
    VORLANE_PEN_MODE_CASE(pmMaskPenNot)
    VORLANE_PEN_MODE_CASE(pmMergeNotPen)
    VORLANE_PEN_MODE_CASE(pmMaskNotPen)
    VORLANE_PEN_MODE_CASE(pmMerge)
    VORLANE_PEN_MODE_CASE(pmNotMerge)
    VORLANE_PEN_MODE_CASE(pmMask)
    VORLANE_PEN_MODE_CASE(pmNotMask)
    VORLANE_PEN_MODE_CASE(pmXor)
    VORLANE_PEN_MODE_CASE(pmNotXor)
#undef VORLANE_PEN_MODE_CASE
  }
}

// Combines the pen with count pixels starting at row[0] by the pen mode Mode.
template <TPenMode Mode>
inline void PaintPenSpan(std::uint32_t *row, int count, std::uint32_t pen) {
  if constexpr (Mode == pmCopy || Mode == pmNotCopy || Mode == pmBlack || Mode == pmWhite) {
    std::fill_n(row, count, ApplyPenMode(Mode, pen, 0));
  } else if constexpr (Mode == pmNop) {
    (void)row;
    (void)count;
    (void)pen;
  } else {
    for (int i = 0; i < count; ++i) row[i] = ApplyPenMode(Mode, pen, row[i]);
  }
}

// Paints the pixels left..right (inclusive) of row number y with a brush of the
// given pixel value and pattern; a hatch touches only its pattern's pixels.
inline void PaintBrushSpan(std::uint32_t *row, int y, int left, int right, std::uint32_t pixel,
                           TBrushStyle style, const TBrushPattern &pattern) {
  if (left > right || style == bsClear) return;
  if (style == bsSolid) {
    std::fill_n(row + left, right - left + 1, pixel);
    return;
  }
  const unsigned bits = pattern.Rows[y & 7];
  if (bits == 0) return;
  if (bits == 0xFF) {
    std::fill_n(row + left, right - left + 1, pixel);
    return;
  }
  // Visit only the pattern's columns: each set bit repeats every 8 pixels.
  for (int phase = 0; phase < 8; ++phase) {
    if (((bits >> phase) & 1u) == 0) continue;
    for (int x = left + ((phase - left) & 7); x <= right; x += 8) row[x] = pixel;
  }
}
