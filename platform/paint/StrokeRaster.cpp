#include "platform/paint/StrokeRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/paint/PaintSpan.h"
#include "platform/paint/PenModes.h"

namespace {

// A box of pixels, edges included.
struct TBox {
  std::int64_t Left;
  std::int64_t Top;
  std::int64_t Right;
  std::int64_t Bottom;
};

std::int64_t Abs(std::int64_t value) {
  return value < 0 ? -value : value;
}

// The first step k at which a line of the given major and minor lengths has
// moved `offset` pixels (1 <= offset <= minor) along its minor axis. The
// offset at step k is floor((2*k*minor + major) / (2*major)); it reaches
// `offset` when k*minor >= major*offset - floor(major/2). For 32-bit end
// points both lengths are below 2^32, so every product fits 64 unsigned bits.
std::int64_t FirstStepReaching(std::uint64_t offset, std::uint64_t major, std::uint64_t minor) {
  const std::uint64_t needed = major * offset - major / 2;
  return static_cast<std::int64_t>(needed / minor + (needed % minor != 0 ? 1 : 0));
}

// Calls plot(x, y) for the pixels of the line from `from` to `to` that lie in
// box, in order from the start. The line has one pixel per step k = 0 .. d
// along its major axis (d its length there; the last step left out unless
// includeEnd); at step k the minor axis has moved by k * minor / d rounded to
// the nearest integer, a half away from the start. The steps outside the box
// are skipped arithmetically, not walked, so far-away end points cost nothing
// and every pixel lies exactly where the unclipped line would put it.
template <typename TPlot>
void WalkLine(TPoint from, TPoint to, bool includeEnd, const TBox &box, TPlot &&plot) {
  const std::int64_t dx = std::int64_t{to.X} - from.X;
  const std::int64_t dy = std::int64_t{to.Y} - from.Y;
  const bool xMajor = Abs(dx) >= Abs(dy);
  const std::int64_t major0 = xMajor ? from.X : from.Y;
  const std::int64_t minor0 = xMajor ? from.Y : from.X;
  const std::int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const std::int64_t minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const std::int64_t majorLength = Abs(xMajor ? dx : dy);
  const std::int64_t minorLength = Abs(xMajor ? dy : dx);
  const std::int64_t majorLow = xMajor ? box.Left : box.Top;
  const std::int64_t majorHigh = xMajor ? box.Right : box.Bottom;
  const std::int64_t minorLow = xMajor ? box.Top : box.Left;
  const std::int64_t minorHigh = xMajor ? box.Bottom : box.Right;

  const std::int64_t lastStep = includeEnd ? majorLength : majorLength - 1;
  if (lastStep < 0) return;

  // Steps whose major coordinate lies in the box.
  std::int64_t first =
      std::max<std::int64_t>(majorStep > 0 ? majorLow - major0 : major0 - majorHigh, 0);
  std::int64_t last = std::min(majorStep > 0 ? majorHigh - major0 : major0 - majorLow, lastStep);
  if (first > last) return;

  // Minor offsets (0 .. minorLength) that lie in the box.
  const std::int64_t offsetLow =
      std::max<std::int64_t>(minorStep > 0 ? minorLow - minor0 : minor0 - minorHigh, 0);
  const std::int64_t offsetHigh =
      std::min(minorStep > 0 ? minorHigh - minor0 : minor0 - minorLow, minorLength);
  if (offsetLow > offsetHigh) return;

  if (majorLength == 0) {  // a single pixel, inside the box by the tests above
    plot(std::int64_t{from.X}, std::int64_t{from.Y});
    return;
  }

  // The offset never decreases along the line: keep the steps whose offset
  // lies in [offsetLow, offsetHigh].
  const auto major = static_cast<std::uint64_t>(majorLength);
  const auto minor = static_cast<std::uint64_t>(minorLength);
  if (offsetLow > 0) {
    first = std::max(first, FirstStepReaching(static_cast<std::uint64_t>(offsetLow), major, minor));
  }
  if (offsetHigh < minorLength) {
    last = std::min(
        last, FirstStepReaching(static_cast<std::uint64_t>(offsetHigh) + 1, major, minor) - 1);
  }
  if (first > last) return;

  // The offset at the first step, and the remainder of the offset's numerator
  // 2*k*minor + major modulo 2*major, which each step increases by 2*minor.
  const std::uint64_t product = static_cast<std::uint64_t>(first) * minor;
  auto offset = static_cast<std::int64_t>(product / major);
  const auto twoMajor = static_cast<std::int64_t>(2 * major);
  const auto twoMinor = static_cast<std::int64_t>(2 * minor);
  std::int64_t remainder = static_cast<std::int64_t>(2 * (product % major) + major);
  if (remainder >= twoMajor) {
    remainder -= twoMajor;
    ++offset;
  }
  for (std::int64_t k = first; k <= last; ++k) {
    const std::int64_t majorAt = major0 + majorStep * k;
    const std::int64_t minorAt = minor0 + minorStep * offset;
    if (xMajor) {
      plot(majorAt, minorAt);
    } else {
      plot(minorAt, majorAt);
    }
    remainder += twoMinor;
    if (remainder >= twoMajor) {
      remainder -= twoMajor;
      ++offset;
    }
  }
}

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

// The centres of one row of a wide stroke: their columns First .. Last.
struct TCentreRun {
  std::int64_t Row;
  std::int64_t First;
  std::int64_t Last;
};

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
  std::uint32_t *const pixels = bitmap.Row(0);
  const std::ptrdiff_t stride = bitmap.Stride();
  // pmCopy, the mode of every outline, stores the pen; the others combine it
  // with each pixel.
  if (mode == pmCopy) {
    WalkLine(from, to, false, box,
             [&](std::int64_t x, std::int64_t y) { pixels[y * stride + x] = pen; });
    return;
  }
  WalkLine(from, to, false, box, [&](std::int64_t x, std::int64_t y) {
    std::uint32_t &pixel = pixels[y * stride + x];
    pixel = ApplyPenMode(mode, pen, pixel);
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
  auto widen = [&](const TCentreRun &run) {
    const std::int64_t firstRow = std::max(run.Row - radius, top);
    const std::int64_t lastRow = std::min(run.Row + radius, bottom);
    for (std::int64_t row = firstRow; row <= lastRow; ++row) {
      const std::int64_t half = halfChord(row - run.Row);
      spanLeft[row] = std::min(spanLeft[row], run.First - half);
      spanRight[row] = std::max(spanRight[row], run.Last + half);
    }
  };

  // Centres further from the bitmap than the radius reach none of its pixels.
  const TBox centres{-radius, -radius, lastColumn + radius, bitmap.Height() - 1 + radius};
  TCentreRun run{};
  bool running = false;
  WalkLine(from, to, true, centres, [&](std::int64_t x, std::int64_t y) {
    if (running && y == run.Row) {
      run.First = std::min(run.First, x);
      run.Last = std::max(run.Last, x);
      return;
    }
    if (running) widen(run);
    run = {y, x, x};
    running = true;
  });
  if (running) widen(run);

  for (std::int64_t row = top; row <= bottom; ++row) {
    const std::int64_t left = std::max<std::int64_t>(spanLeft[row], 0);
    const std::int64_t right = std::min<std::int64_t>(spanRight[row], lastColumn);
    if (left > right) continue;
    PaintPenSpan(bitmap.Row(static_cast<int>(row)) + left, static_cast<int>(right - left + 1), pen,
                 mode);
  }
}
