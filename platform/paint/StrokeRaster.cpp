#include "platform/paint/StrokeRaster.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/paint/PaintSpan.h"
#include "platform/paint/PenModes.h"

namespace {

// Products of two 33-bit distances need more than 64 bits.
__extension__ typedef __int128 TWide;

// A box of pixels, edges included, in 64-bit coordinates.
struct TBox {
  std::int64_t Left;
  std::int64_t Top;
  std::int64_t Right;
  std::int64_t Bottom;
};

// The smallest integer not below n / d, for d > 0.
std::int64_t CeilDiv(TWide n, TWide d) {
  TWide q = n / d;
  if (n % d != 0 && n > 0) ++q;
  return static_cast<std::int64_t>(q);
}

// Calls plot(x, y) for the pixels of the line from (x0, y0) to (x1, y1) that lie
// in box, in order from the start. The line has one pixel per step k = 0 .. d
// along its major axis (d its length there; the last step left out unless
// includeEnd); at step k the minor axis has moved by k * dm / d rounded to the
// nearest integer, a half away from the start. The steps outside the box are
// skipped arithmetically, not walked, so far-away end points cost nothing and
// every pixel lies exactly where the unclipped line would put it.
template <typename TPlot>
void WalkLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, bool includeEnd,
              const TBox &box, TPlot &&plot) {
  const std::int64_t dx = x1 - x0;
  const std::int64_t dy = y1 - y0;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const std::int64_t major0 = xMajor ? x0 : y0;
  const std::int64_t minor0 = xMajor ? y0 : x0;
  const std::int64_t majorSigned = xMajor ? dx : dy;
  const std::int64_t minorSigned = xMajor ? dy : dx;
  const std::int64_t majorStep = majorSigned < 0 ? -1 : 1;
  const std::int64_t minorStep = minorSigned < 0 ? -1 : 1;
  const std::int64_t majorLength = std::abs(majorSigned);
  const std::int64_t minorLength = std::abs(minorSigned);
  const std::int64_t majorLow = xMajor ? box.Left : box.Top;
  const std::int64_t majorHigh = xMajor ? box.Right : box.Bottom;
  const std::int64_t minorLow = xMajor ? box.Top : box.Left;
  const std::int64_t minorHigh = xMajor ? box.Bottom : box.Right;

  const std::int64_t lastStep = includeEnd ? majorLength : majorLength - 1;
  if (lastStep < 0) return;

  // Steps whose major coordinate lies in the box.
  std::int64_t first = majorStep > 0 ? majorLow - major0 : major0 - majorHigh;
  std::int64_t last = majorStep > 0 ? majorHigh - major0 : major0 - majorLow;
  first = std::max<std::int64_t>(first, 0);
  last = std::min(last, lastStep);
  if (first > last) return;

  // Minor offsets (0 .. minorLength) that lie in the box.
  std::int64_t offsetLow = minorStep > 0 ? minorLow - minor0 : minor0 - minorHigh;
  std::int64_t offsetHigh = minorStep > 0 ? minorHigh - minor0 : minor0 - minorLow;
  offsetLow = std::max<std::int64_t>(offsetLow, 0);
  offsetHigh = std::min(offsetHigh, minorLength);
  if (offsetLow > offsetHigh) return;

  if (majorLength == 0) {  // a single pixel, inside the box by the tests above
    plot(x0, y0);
    return;
  }

  // The offset at step k is floor((2*k*minorLength + majorLength) / (2*majorLength)),
  // non-decreasing in k; keep the steps whose offset lies in [offsetLow, offsetHigh].
  const TWide twoMajor = TWide{2} * majorLength;
  const TWide twoMinor = TWide{2} * minorLength;
  if (offsetLow > 0) {
    first = std::max(first, CeilDiv(twoMajor * offsetLow - majorLength, twoMinor));
  }
  if (offsetHigh < minorLength) {
    last = std::min(last, CeilDiv(twoMajor * (offsetHigh + 1) - majorLength, twoMinor) - 1);
  }
  if (first > last) return;

  const TWide numerator = twoMinor * first + majorLength;
  std::int64_t offset = static_cast<std::int64_t>(numerator / twoMajor);
  std::int64_t remainder = static_cast<std::int64_t>(numerator % twoMajor);
  const std::int64_t remainderLimit = static_cast<std::int64_t>(twoMajor);
  const std::int64_t remainderStep = static_cast<std::int64_t>(twoMinor);
  for (std::int64_t k = first; k <= last; ++k) {
    const std::int64_t major = major0 + majorStep * k;
    const std::int64_t minor = minor0 + minorStep * offset;
    if (xMajor) {
      plot(major, minor);
    } else {
      plot(minor, major);
    }
    remainder += remainderStep;
    if (remainder >= remainderLimit) {
      remainder -= remainderLimit;
      ++offset;
    }
  }
}

// The largest integer whose square does not exceed value (value >= 0).
std::int64_t IntegerSqrt(std::int64_t value) {
  auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(value)));
  while (root > 0 && TWide{root} * root > value) --root;
  while (TWide{root + 1} * (root + 1) <= value) ++root;
  return root;
}

// Half the chord of a disc of diameter width at dy rows from its centre: the
// largest h with h*h + dy*dy <= (width/2)^2, or -1 past the disc.
std::int64_t HalfChord(std::int64_t width, std::int64_t dy) {
  const std::int64_t rest = width * width - 4 * dy * dy;
  if (rest < 0) return -1;
  return IntegerSqrt(rest) / 2;
}

}  // namespace

void TStrokeRaster::Line(TBitmap &bitmap, TPoint from, TPoint to, int width, TColor color,
                         TPenMode mode) {
  const int bitmapWidth = bitmap.Width();
  const int bitmapHeight = bitmap.Height();
  if (bitmapWidth <= 0 || bitmapHeight <= 0) return;
  const std::uint32_t pen = ColorToPixel(color);

  if (width <= 1) {
    const TBox box{0, 0, bitmapWidth - 1, bitmapHeight - 1};
    WithPenMode(mode, [&](auto penMode) {
      constexpr TPenMode Mode = decltype(penMode)::value;
      WalkLine(from.X, from.Y, to.X, to.Y, false, box, [&](std::int64_t x, std::int64_t y) {
        std::uint32_t *pixel = bitmap.Row(static_cast<int>(y)) + x;
        *pixel = ApplyPenMode(Mode, pen, *pixel);
      });
    });
    return;
  }

  // A wide pen: the union of discs centred on the line's pixels, collected per
  // row as one span [FSpanLeft, FSpanRight] (the union is contiguous on every
  // row, since the centres move by at most one pixel per step), then painted.
  const std::int64_t penWidth = width;
  const std::int64_t radius = penWidth / 2;
  const std::int64_t top = std::max<std::int64_t>(std::int64_t{std::min(from.Y, to.Y)} - radius, 0);
  const std::int64_t bottom =
      std::min<std::int64_t>(std::int64_t{std::max(from.Y, to.Y)} + radius, bitmapHeight - 1);
  if (top > bottom) return;

  constexpr std::int64_t TableSize = 64;
  std::array<int, TableSize> chordTable{};
  const bool tabulated = radius < TableSize;
  if (tabulated) {
    for (std::int64_t dy = 0; dy <= radius; ++dy) {
      chordTable[static_cast<std::size_t>(dy)] = static_cast<int>(HalfChord(penWidth, dy));
    }
  }

  if (FSpanLeft.size() < static_cast<std::size_t>(bitmapHeight)) {
    FSpanLeft.resize(static_cast<std::size_t>(bitmapHeight));
    FSpanRight.resize(static_cast<std::size_t>(bitmapHeight));
  }
  std::fill(FSpanLeft.begin() + top, FSpanLeft.begin() + bottom + 1, INT_MAX);
  std::fill(FSpanRight.begin() + top, FSpanRight.begin() + bottom + 1, INT_MIN);

  const std::int64_t lastColumn = bitmapWidth - 1;
  const TBox centres{-radius, -radius, lastColumn + radius, bitmapHeight - 1 + radius};
  int *const spanLeft = FSpanLeft.data();
  int *const spanRight = FSpanRight.data();
  WalkLine(from.X, from.Y, to.X, to.Y, true, centres, [&](std::int64_t cx, std::int64_t cy) {
    const std::int64_t firstRow = std::max(cy - radius, top);
    const std::int64_t lastRow = std::min(cy + radius, bottom);
    for (std::int64_t row = firstRow; row <= lastRow; ++row) {
      const std::int64_t dy = row < cy ? cy - row : row - cy;
      const std::int64_t half =
          tabulated ? chordTable[static_cast<std::size_t>(dy)] : HalfChord(penWidth, dy);
      const std::int64_t left = std::max<std::int64_t>(cx - half, 0);
      const std::int64_t right = std::min(cx + half, lastColumn);
      if (left > right) continue;
      spanLeft[row] = std::min(spanLeft[row], static_cast<int>(left));
      spanRight[row] = std::max(spanRight[row], static_cast<int>(right));
    }
  });

  WithPenMode(mode, [&](auto penMode) {
    constexpr TPenMode Mode = decltype(penMode)::value;
    for (std::int64_t row = top; row <= bottom; ++row) {
      const int left = spanLeft[row];
      const int right = spanRight[row];
      if (left > right) continue;
      std::uint32_t *line = bitmap.Row(static_cast<int>(row));
      PaintPenSpan<Mode>(line + left, right - left + 1, pen);
    }
  });
}
