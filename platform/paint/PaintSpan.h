#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/paint/BrushPattern.h"
#include "platform/paint/CanvasEnums.h"
#include "platform/paint/FixedModulus.h"
#include "platform/paint/PenModes.h"
#include "platform/paint/ZoomRule.h"

// Painting runs of pixels of one row. Rows are 0xFFRRGGBB pixels of a bitmap.

// Copies group pixels of value to pixels[0] and on in one store: compilers
// turn the copy of a small array into one store of its size.
template <std::ptrdiff_t Group>
void StoreGroup(std::uint32_t *pixels, std::uint32_t value) {
  std::uint32_t group[Group];
  for (std::uint32_t &pixel : group) pixel = value;
  std::memcpy(pixels, group, sizeof group);
}

// Sets count pixels (count < 8) with at most two stores.
inline void FillShortRun(std::uint32_t *pixels, std::ptrdiff_t count, std::uint32_t value) {
  if (count >= 4) {
    StoreGroup<4>(pixels, value);
    StoreGroup<4>(pixels + count - 4, value);
  } else if (count >= 2) {
    StoreGroup<2>(pixels, value);
    StoreGroup<2>(pixels + count - 2, value);
  } else if (count == 1) {
    pixels[0] = value;
  }
}

// Sets count pixels from pixels[0] to value. A large fill (a whole picture)
// uses the processor's string store where there is one, as the C library's
// memset does: it writes whole cache lines without first reading them, and
// so fills at the memory's speed, half again as fast as any loop of stores.
// Elsewhere, and for the short runs of strokes and hatches, blocks of eight
// stores, which compilers turn into a few wide stores each (a plain loop of
// single stores stays one store per pixel at -O2); what is left after the
// last whole block is one more block ending at the run's end, which overlaps
// the one before rather than storing pixel by pixel. A run shorter than a block
// (a wide pen's row is a few pixels) is two stores that may overlap, of the
// widest group of pixels that fits in it.
// The short runs come first: they are the strokes' every row.
inline void FillPixels(std::uint32_t *pixels, std::ptrdiff_t count, std::uint32_t value) {
  constexpr std::ptrdiff_t Block = 8;
  if (count < Block) {
    FillShortRun(pixels, count, value);
    return;
  }
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  constexpr std::ptrdiff_t StringStoreFrom = 4096;
  if (count >= StringStoreFrom) {
    auto remaining = static_cast<std::size_t>(count);
    asm volatile("rep stosl" : "+D"(pixels), "+c"(remaining) : "a"(value) : "memory");
    return;
  }
#endif
  std::ptrdiff_t i = 0;
  for (; i + Block <= count; i += Block) StoreGroup<Block>(pixels + i, value);
  if (i < count) StoreGroup<Block>(pixels + count - Block, value);
}

// A pen as it paints runs of pixels: its mode is looked at once per stroke,
// not once per run. The modes that ignore the pixel below are a plain fill.
class TPenSpan {
 public:
  TPenSpan(std::uint32_t pen, TPenMode mode)
      : FPen(pen),
        FMode(mode),
        FFills(IgnoresPixelBelow(mode)),
        FFill(ApplyPenMode(mode, pen, 0)) {}

  // Whether the pen sets every pixel it paints to FillPixel(), whatever was there.
  bool Fills() const { return FFills; }
  std::uint32_t FillPixel() const { return FFill; }

  // Combines the pen with count pixels from pixels[0].
  void Paint(std::uint32_t *pixels, std::ptrdiff_t count) const {
    if (FFills) {
      FillPixels(pixels, count, FFill);
      return;
    }
    for (std::ptrdiff_t i = 0; i < count; ++i) pixels[i] = ApplyPenMode(FMode, FPen, pixels[i]);
  }

 private:
  std::uint32_t FPen;
  TPenMode FMode;
  bool FFills;
  std::uint32_t FFill;
};

// Paints the pixels left..right (inclusive) of row number y with a brush of the
// given pixel value and pattern: only the pattern's pixels.
inline void PaintBrushSpan(std::uint32_t *row, int y, int left, int right, std::uint32_t pixel,
                           const TBrushPattern &pattern) {
  if (left > right) return;
  const unsigned bits = pattern.Rows[y & 7];
  if (bits == 0xFF) {
    FillPixels(row + left, right - left + 1, pixel);
    return;
  }
  // Each set bit is a column that repeats every 8 pixels. A hatch sets one
  // pixel in eight: four stores a turn keep the loop's own work below theirs.
  for (unsigned rest = bits; rest != 0; rest &= rest - 1) {
    const int phase = std::countr_zero(rest);
#pragma GCC unroll 4
    for (int x = left + ((phase - left) & 7); x <= right; x += 8) row[x] = pixel;
  }
}

// A brush's hatch at any scale (see ZoomRule.h) as a fill paints it run by
// run: horizontal lines along y, vertical ones along x, "\" along x - y and
// "/" along x + y. What a run needs of the scale is prepared once per fill.
class TScaledBrushSpan {
 public:
  TScaledBrushSpan(std::uint32_t pixel, TBrushStyle style, THatchScale scale)
      : FPixel(pixel), FStyle(style), FScale(scale), FPhase(scale.Spacing) {}

  // Paints the pixels left..right (inclusive) of row number y.
  void Paint(std::uint32_t *row, int y, int left, int right) const {
    if (left > right || FStyle == bsClear) return;
    const bool across = FStyle == bsHorizontal || FStyle == bsCross;
    if (FStyle == bsSolid || (across && FPhase.Of(y) < FScale.LineWidth)) {
      FillPixels(row + left, right - left + 1, FPixel);
      return;
    }
    if (FStyle == bsVertical || FStyle == bsCross) PaintLines(row, left, right, 0);
    if (FStyle == bsFDiagonal || FStyle == bsDiagCross) PaintLines(row, left, right, -y);
    if (FStyle == bsBDiagonal || FStyle == bsDiagCross) PaintLines(row, left, right, y);
  }

 private:
  // The lines of zooms up to 4 are 1 to 4 pixels wide, many to a row: each
  // whole one is a single store of a width known when compiling.
  static constexpr int WidestStoredLine = 4;

  void PaintLines(std::uint32_t *row, int left, int right, int offset) const {
    switch (FScale.LineWidth) {
      case 1:
        return PaintLinesOf<1>(row, left, right, offset);
      case 2:
        return PaintLinesOf<2>(row, left, right, offset);
      case 3:
        return PaintLinesOf<3>(row, left, right, offset);
      case WidestStoredLine:
        return PaintLinesOf<WidestStoredLine>(row, left, right, offset);
      default:
        return PaintLinesOf<0>(row, left, right, offset);
    }
  }

  // The pixels left..right whose x + offset falls within the first
  // LineWidth pixels of a period of Spacing; Width is LineWidth where it is
  // known when compiling, else 0. The whole lines between the run's ends
  // are stored with no clipping, only the first and the last clipped.
  template <int Width>
  void PaintLinesOf(std::uint32_t *row, int left, int right, int offset) const {
    const int width = Width > 0 ? Width : FScale.LineWidth;
    const int phase = FPhase.Of(left + offset);
    int start = left - phase;
    if (phase < width) {  // a line begun left of the run
      const int last = std::min(start + width - 1, right);
      for (int x = left; x <= last; ++x) row[x] = FPixel;
    }
    for (start += FScale.Spacing; start + width - 1 <= right; start += FScale.Spacing) {
      if constexpr (Width > 0) {
        StoreGroup<Width>(row + start, FPixel);
      } else {
        for (int x = start; x < start + width; ++x) row[x] = FPixel;
      }
    }
    for (int x = start; x <= right; ++x) row[x] = FPixel;  // a line cut by the run's end
  }

  std::uint32_t FPixel;
  TBrushStyle FStyle;
  THatchScale FScale;
  TFixedModulus FPhase;  // where a value falls in a period of the lines
};
