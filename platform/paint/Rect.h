#pragma once

#include <cstdint>

// A rectangle of pixels: columns Left .. Right - 1, rows Top .. Bottom - 1
// (the right and bottom edges excluded). Empty when Right <= Left or
// Bottom <= Top.
struct TRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;

  friend constexpr bool operator==(const TRect &, const TRect &) = default;
};
