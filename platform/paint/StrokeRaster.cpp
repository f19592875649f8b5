#include "platform/paint/StrokeRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/paint/LineRuns.h"
#include "platform/paint/PaintSpan.h"
#include "platform/paint/PenModes.h"

namespace {

using line_runs::Abs;
using line_runs::TBox;

// The largest integer whose square does not exceed value (0 <= value < 2^62).
std::int64_t IntegerSqrt(std::int64_t value) {
  auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(value)));
  while (root > 0 && root * root > value) --root;
  while ((root + 1) * (root + 1) <= value) ++root;
  return root;
}

// Half the chord of a disc of diameter width at distance rows from its centre
// (distance <= width / 2): the largest h with 4 * (h*h + distance*distance)
// <= width*width. Every square stays below 2^62 for a 32-bit width.
std::int64_t HalfChord(std::int64_t width, std::int64_t distance) {
  return IntegerSqrt(width * width - 4 * distance * distance) / 2;
}

}  // namespace

void TStrokeRaster::Line(TBitmap &bitmap, TPoint from, TPoint to, int width, TColor color,
                         TPenMode mode) {
  if (bitmap.IsEmpty()) return;
  const std::uint32_t pen = ColorToPixel(color);
  if (width <= 1) {
    ThinLine(bitmap, from, to, pen, mode);
  } else {
    WideLine(bitmap, from, to, width, pen, mode);
  }
}

void TStrokeRaster::ThinLine(TBitmap &bitmap, TPoint from, TPoint to, std::uint32_t pen,
                             TPenMode mode) {
  const TBox box{0, 0, bitmap.Width() - 1, bitmap.Height() - 1};
  // pmCopy, the mode of every outline, stores the pen; a steep line's runs
  // are single pixels.
  if (mode == pmCopy) {
    WalkLineRuns(from, to, false, box, [&](std::int64_t y, std::int64_t left, std::int64_t right) {
      std::uint32_t *const pixels = bitmap.Row(static_cast<int>(y)) + left;
      if (left == right) {
        *pixels = pen;
      } else {
        FillPixels(pixels, right - left + 1, pen);
      }
    });
    return;
  }
  WalkLineRuns(from, to, false, box, [&](std::int64_t y, std::int64_t left, std::int64_t right) {
    PaintPenSpan(bitmap.Row(static_cast<int>(y)) + left, static_cast<int>(right - left + 1), pen,
                 mode);
  });
}

// The union of discs, one per pixel of the line, is gathered per row as one
// span from its leftmost to its rightmost pixel: the union is contiguous on
// every row, since the centres move by at most one pixel per step. The
// centres of a row form a run; each run widens the spans of the rows that its
// discs reach by the discs' half chords, and the spans are then painted, so
// each pixel gets the pen mode once.
void TStrokeRaster::WideLine(TBitmap &bitmap, TPoint from, TPoint to, int width, std::uint32_t pen,
                             TPenMode mode) {
  const std::int64_t radius = width / 2;
  const int lastColumn = bitmap.Width() - 1;
  const std::int64_t top = std::max<std::int64_t>(std::min(from.Y, to.Y) - radius, 0);
  const std::int64_t bottom =
      std::min<std::int64_t>(std::int64_t{std::max(from.Y, to.Y)} + radius, bitmap.Height() - 1);
  if (top > bottom) return;

  const auto rows = static_cast<std::size_t>(bitmap.Height());
  if (FSpanLeft.size() < rows) {
    FSpanLeft.resize(rows);
    FSpanRight.resize(rows);
  }
  std::int64_t *const spanLeft = FSpanLeft.data();
  std::int64_t *const spanRight = FSpanRight.data();
  std::fill(spanLeft + top, spanLeft + bottom + 1, std::numeric_limits<std::int64_t>::max());
  std::fill(spanRight + top, spanRight + bottom + 1, std::numeric_limits<std::int64_t>::min());

  // Half chords by row offset from the centre, -radius .. radius, worked out
  // once per stroke for every width a picture uses.
  constexpr std::int64_t TabulatedRadius = 64;
  std::array<std::int64_t, 2 * TabulatedRadius + 1> chordTable;
  const bool tabulated = radius < TabulatedRadius;
  if (tabulated) {
    for (std::int64_t offset = -radius; offset <= radius; ++offset) {
      chordTable[static_cast<std::size_t>(offset + radius)] = HalfChord(width, Abs(offset));
    }
  }
  auto halfChord = [&](std::int64_t offset) {
    return tabulated ? chordTable[static_cast<std::size_t>(offset + radius)]
                     : HalfChord(width, Abs(offset));
  };

  // The spans are kept unclipped: on each row the discs' chords form one
  // interval, so clipping it once when painting equals clipping every chord.
  auto widen = [&](std::int64_t centreRow, std::int64_t first, std::int64_t last) {
    const std::int64_t firstRow = std::max(centreRow - radius, top);
    const std::int64_t lastRow = std::min(centreRow + radius, bottom);
    for (std::int64_t row = firstRow; row <= lastRow; ++row) {
      const std::int64_t half = halfChord(row - centreRow);
      spanLeft[row] = std::min(spanLeft[row], first - half);
      spanRight[row] = std::max(spanRight[row], last + half);
    }
  };

  // Centres further from the bitmap than the radius reach none of its pixels.
  const TBox centres{-radius, -radius, lastColumn + radius, bitmap.Height() - 1 + radius};
  WalkLineRuns(from, to, true, centres, widen);

  for (std::int64_t row = top; row <= bottom; ++row) {
    const std::int64_t left = std::max<std::int64_t>(spanLeft[row], 0);
    const std::int64_t right = std::min<std::int64_t>(spanRight[row], lastColumn);
    if (left > right) continue;
    PaintPenSpan(bitmap.Row(static_cast<int>(row)) + left, static_cast<int>(right - left + 1), pen,
                 mode);
  }
}
