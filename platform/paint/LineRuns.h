#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/paint/Point.h"

// The pixels of a digital line, row by row. Internal to the stroke raster.
//
// The line from `from` to `to` has one pixel per step k = 0 .. d along its
// major axis (d its length there); at step k the minor axis has moved by
// k * minor / d rounded to the nearest integer, a half away from the start,
// that is floor((2*k*minor + d) / (2*d)). With 32-bit end points both lengths
// are below 2^32, so every product below fits 64 unsigned bits.

namespace line_runs {

// A box of pixels, edges included.
struct TBox {
  std::int64_t Left;
  std::int64_t Top;
  std::int64_t Right;
  std::int64_t Bottom;
};

inline std::int64_t Abs(std::int64_t value) {
  return value < 0 ? -value : value;
}

// The minor offset at step k.
inline std::int64_t OffsetAt(std::uint64_t k, std::uint64_t major, std::uint64_t minor) {
  const std::uint64_t product = k * minor;
  return static_cast<std::int64_t>(product / major + (2 * (product % major) >= major ? 1 : 0));
}

// The first step whose minor offset is at least `offset` (1 <= offset <=
// minor): the offset reaches it when k*minor >= major*offset - floor(major/2).
inline std::int64_t FirstStepReaching(std::uint64_t offset, std::uint64_t major,
                                      std::uint64_t minor) {
  const std::uint64_t needed = major * offset - major / 2;
  return static_cast<std::int64_t>(needed / minor + (needed % minor != 0 ? 1 : 0));
}

}  // namespace line_runs

// Calls run(y, left, right) for the pixels of the line that lie in box, one
// call per row with the row's pixels left..right, in order from the start;
// the last step is left out unless includeEnd. The steps outside the box are
// skipped arithmetically, not walked, so far-away end points cost nothing and
// every pixel lies exactly where the unclipped line would put it. A line that
// is longer across than down has several pixels per row; each row's run is
// found from the step where the next row begins, not pixel by pixel.
template <typename TRun>
void WalkLineRuns(TPoint from, TPoint to, bool includeEnd, const line_runs::TBox &box, TRun &&run) {
  using namespace line_runs;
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
    run(std::int64_t{from.Y}, std::int64_t{from.X}, std::int64_t{from.X});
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

  const std::int64_t firstOffset = OffsetAt(static_cast<std::uint64_t>(first), major, minor);
  if (!xMajor) {
    // One pixel per row. The remainder of the offset's numerator
    // 2*k*minor + major modulo 2*major grows by 2*minor per step.
    const std::uint64_t product = static_cast<std::uint64_t>(first) * minor;
    const auto twoMajor = static_cast<std::int64_t>(2 * major);
    const auto twoMinor = static_cast<std::int64_t>(2 * minor);
    std::int64_t remainder =
        static_cast<std::int64_t>((2 * (product % major) + major) % (2 * major));
    std::int64_t x = minor0 + minorStep * firstOffset;
    for (std::int64_t k = first; k <= last; ++k) {
      run(major0 + majorStep * k, x, x);
      remainder += twoMinor;
      if (remainder >= twoMajor) {
        remainder -= twoMajor;
        x += minorStep;
      }
    }
    return;
  }

  // A run per row: the row of offset o holds the steps from the first that
  // reaches o to the one before the first that reaches o + 1. That boundary
  // is major*(o + 1) - floor(major/2) divided by minor, rounded up; it is
  // kept as a quotient and remainder that grow by major / minor per row.
  const std::int64_t lastOffset = OffsetAt(static_cast<std::uint64_t>(last), major, minor);
  std::int64_t runStart = first;
  std::uint64_t quotient = 0;
  std::uint64_t remainder = 0;
  if (firstOffset < lastOffset) {
    const std::uint64_t boundary = major * static_cast<std::uint64_t>(firstOffset + 1) - major / 2;
    quotient = boundary / minor;
    remainder = boundary % minor;
  }
  const std::uint64_t quotientStep = minor == 0 ? 0 : major / minor;
  const std::uint64_t remainderStep = minor == 0 ? 0 : major % minor;
  for (std::int64_t offset = firstOffset; offset <= lastOffset; ++offset) {
    std::int64_t runEnd = last;
    if (offset < lastOffset) {
      runEnd = static_cast<std::int64_t>(quotient + (remainder != 0 ? 1 : 0)) - 1;
      quotient += quotientStep;
      remainder += remainderStep;
      if (remainder >= minor) {
        remainder -= minor;
        ++quotient;
      }
    }
    const std::int64_t startX = major0 + majorStep * runStart;
    const std::int64_t endX = major0 + majorStep * runEnd;
    run(minor0 + minorStep * offset, std::min(startX, endX), std::max(startX, endX));
    runStart = runEnd + 1;
  }
}
