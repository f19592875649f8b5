#pragma once

#include <algorithm>
#include <cstdint>

// A rectangle of pixels: columns Left .. Right - 1, rows Top .. Bottom - 1
// (the right and bottom edges excluded). Empty when Right <= Left or
// Bottom <= Top.
struct TRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;

  constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  constexpr std::int32_t Width() const { return Right - Left; }
  constexpr std::int32_t Height() const { return Bottom - Top; }

  friend constexpr bool operator==(const TRect &, const TRect &) = default;
};

// The smallest rectangle that holds both; an empty one adds nothing.
constexpr TRect United(const TRect &a, const TRect &b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
               std::max(a.Bottom, b.Bottom)};
}

// The pixels the two have in common; the empty rectangle when none.
constexpr TRect Intersected(const TRect &a, const TRect &b) {
  const TRect common{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                     std::min(a.Bottom, b.Bottom)};
  return common.IsEmpty() ? TRect{} : common;
}

// Whether every pixel of inner lies in outer; an empty one lies anywhere.
constexpr bool Contains(const TRect &outer, const TRect &inner) {
  return inner.IsEmpty() || (outer.Left <= inner.Left && outer.Top <= inner.Top &&
                             outer.Right >= inner.Right && outer.Bottom >= inner.Bottom);
}
