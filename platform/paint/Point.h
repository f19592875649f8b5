#pragma once

#include <cstdint>

// A pixel position: columns grow to the right, rows downward.
struct TPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;

  friend constexpr bool operator==(const TPoint &, const TPoint &) = default;
};
